#include "ui/pixel_copy.h"

#include <cstring>

namespace pixels {

namespace {

// The part of `area` (in the source) and the place in the target that both
// images hold; false when nothing is left.
bool clip(const QImage& source, QRect& area, const QImage& target, QPoint& corner) {
    QRect dest(corner, area.size());
    const QRect clipped = dest.intersected(target.rect());
    area = QRect(area.topLeft() + (clipped.topLeft() - dest.topLeft()), clipped.size());
    corner = clipped.topLeft();
    const QRect source_clipped = area.intersected(source.rect());
    corner += source_clipped.topLeft() - area.topLeft();
    area = source_clipped;
    return !area.isEmpty();
}

bool format_32(QImage::Format f) {
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
           f == QImage::Format_ARGB32_Premultiplied;
}

// x * a / 255 on the four bytes of x at once, rounded as the raster painter
// rounds.
inline uint32_t multiply_bytes(uint32_t x, uint32_t a) {
    uint32_t t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = x + ((x >> 8) & 0xff00ff) + 0x800080;
    x &= 0xff00ff00;
    return x | t;
}

// Asks for the source rows before they are read: the squares are cold after
// the sleep between two ticks, and a row fetched while the previous ones are
// copied costs far less than one fetched when it is needed.
void prefetch_rows(const uchar* s, qsizetype stride, int width, int height) {
    const int last_byte = width * 4 - 1;
    for (int y = 0; y < height; ++y, s += stride) {
        __builtin_prefetch(s);
        __builtin_prefetch(s + last_byte);
    }
}

// Clips `area` (in the source) at `corner` (in the target) to both images, then
// calls copy_row(source row, target row, width in pixels) for each row left.
template <typename RowFunction>
void for_each_row(const QImage& source, QRect area, QImage& target, QPoint corner,
                  RowFunction copy_row) {
    if (!clip(source, area, target, corner)) {
        return;
    }
    const int width = area.width();
    const int height = area.height();
    const qsizetype source_stride = source.bytesPerLine();
    const qsizetype target_stride = target.bytesPerLine();
    const uchar* s = source.constBits() + qsizetype(area.y()) * source_stride + area.x() * 4;
    uchar* d = target.bits() + qsizetype(corner.y()) * target_stride + corner.x() * 4;
    prefetch_rows(s, source_stride, width, height);
    for (int y = 0; y < height; ++y, s += source_stride, d += target_stride) {
        copy_row(s, d, width);
    }
}

}  // namespace

bool copy(const QImage& source, const QRect& area, QImage& target, QPoint corner) {
    if (source.format() != target.format() || !format_32(source.format())) {
        return false;
    }
    for_each_row(source, area, target, corner,
                 [](const uchar* s, uchar* d, int width) { std::memcpy(d, s, size_t(width) * 4); });
    return true;
}

bool blend(const QImage& source, const QRect& area, QImage& target, QPoint corner) {
    if (source.format() != QImage::Format_ARGB32_Premultiplied ||
        (target.format() != QImage::Format_RGB32 &&
         target.format() != QImage::Format_ARGB32_Premultiplied)) {
        return false;
    }
    for_each_row(source, area, target, corner, [](const uchar* ls, uchar* ld, int width) {
        const auto* s = reinterpret_cast<const uint32_t*>(ls);
        auto* d = reinterpret_cast<uint32_t*>(ld);
        for (int x = 0; x < width; ++x) {
            const uint32_t alpha = s[x] >> 24;
            if (alpha == 0xff) {
                d[x] = s[x];
            } else if (alpha != 0) {
                d[x] = s[x] + multiply_bytes(d[x], 0xff - alpha);
            }
        }
    });
    return true;
}

FrameColumn::FrameColumn(const QImage& strip, int side, int margin)
    : strip_key_(strip.cacheKey()), side_(side), margin_(margin) {
    if (side <= 0 || margin < 0 || strip.height() < side || strip.depth() != 32) {
        return;
    }
    frame_count_ = (strip.width() - margin) / side;
    if (frame_count_ <= 0) {
        frame_count_ = 0;
        return;
    }
    image_ = QImage(side, side * frame_count_, strip.format());
    for (int i = 0; i < frame_count_; ++i) {
        copy(strip, QRect(margin + side * i, 0, side, side), image_, QPoint(0, side * i));
    }
}

bool FrameColumn::find_frame(const QImage& strip, const QRect& area, QRect& in_column) const {
    if (frame_count_ == 0 || strip.cacheKey() != strip_key_ || area.y() != 0 ||
        area.size() != QSize(side_, side_) || area.x() < margin_ ||
        (area.x() - margin_) % side_ != 0) {
        return false;
    }
    const int i = (area.x() - margin_) / side_;
    if (i >= frame_count_) {
        return false;
    }
    in_column = QRect(0, side_ * i, side_, side_);
    return true;
}

bool same_pixels(const QImage& a, const QImage& b, const QRect& area) {
    const QRect clipped = area.intersected(a.rect()).intersected(b.rect());
    const size_t byte_count = size_t(clipped.width()) * 4;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        if (std::memcmp(a.constScanLine(y) + clipped.left() * 4,
                        b.constScanLine(y) + clipped.left() * 4, byte_count) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace pixels
