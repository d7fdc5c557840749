#include "ui/pixel_copy.h"

#include <cstring>

namespace pixels {

namespace {

// The part of `zone` (in the source) and the place in the target that both
// images hold; false when nothing is left.
bool rogner(const QImage& source, QRect& zone, const QImage& cible, QPoint& coin) {
    QRect dest(coin, zone.size());
    const QRect dedans = dest.intersected(cible.rect());
    zone = QRect(zone.topLeft() + (dedans.topLeft() - dest.topLeft()), dedans.size());
    coin = dedans.topLeft();
    const QRect source_dedans = zone.intersected(source.rect());
    coin += source_dedans.topLeft() - zone.topLeft();
    zone = source_dedans;
    return !zone.isEmpty();
}

bool format_32(QImage::Format f) {
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
           f == QImage::Format_ARGB32_Premultiplied;
}

// x * a / 255 on the four bytes of x at once, rounded as the raster painter
// rounds.
inline uint32_t multiplier_octets(uint32_t x, uint32_t a) {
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
void precharger(const uchar* s, qsizetype pas, int largeur, int hauteur) {
    const int fin = largeur * 4 - 1;
    for (int y = 0; y < hauteur; ++y, s += pas) {
        __builtin_prefetch(s);
        __builtin_prefetch(s + fin);
    }
}

// Clips `zone` (in the source) at `coin` (in the target) to both images, then
// calls ligne(source row, target row, width in pixels) for each row left.
template <typename Ligne>
void pour_chaque_ligne(const QImage& source, QRect zone, QImage& cible, QPoint coin, Ligne ligne) {
    if (!rogner(source, zone, cible, coin)) {
        return;
    }
    const int largeur = zone.width();
    const int hauteur = zone.height();
    const qsizetype pas_s = source.bytesPerLine();
    const qsizetype pas_d = cible.bytesPerLine();
    const uchar* s = source.constBits() + qsizetype(zone.y()) * pas_s + zone.x() * 4;
    uchar* d = cible.bits() + qsizetype(coin.y()) * pas_d + coin.x() * 4;
    precharger(s, pas_s, largeur, hauteur);
    for (int y = 0; y < hauteur; ++y, s += pas_s, d += pas_d) {
        ligne(s, d, largeur);
    }
}

}  // namespace

bool copier(const QImage& source, const QRect& zone, QImage& cible, QPoint coin) {
    if (source.format() != cible.format() || !format_32(source.format())) {
        return false;
    }
    pour_chaque_ligne(source, zone, cible, coin, [](const uchar* s, uchar* d, int largeur) {
        std::memcpy(d, s, size_t(largeur) * 4);
    });
    return true;
}

bool superposer(const QImage& source, const QRect& zone, QImage& cible, QPoint coin) {
    if (source.format() != QImage::Format_ARGB32_Premultiplied ||
        (cible.format() != QImage::Format_RGB32 &&
         cible.format() != QImage::Format_ARGB32_Premultiplied)) {
        return false;
    }
    pour_chaque_ligne(source, zone, cible, coin, [](const uchar* ls, uchar* ld, int largeur) {
        const auto* s = reinterpret_cast<const uint32_t*>(ls);
        auto* d = reinterpret_cast<uint32_t*>(ld);
        for (int x = 0; x < largeur; ++x) {
            const uint32_t alpha = s[x] >> 24;
            if (alpha == 0xff) {
                d[x] = s[x];
            } else if (alpha != 0) {
                d[x] = s[x] + multiplier_octets(d[x], 0xff - alpha);
            }
        }
    });
    return true;
}

Colonne::Colonne(const QImage& bande, int cote, int marge)
    : cle_bande_(bande.cacheKey()), cote_(cote), marge_(marge) {
    if (cote <= 0 || marge < 0 || bande.height() < cote || bande.depth() != 32) {
        return;
    }
    images_ = (bande.width() - marge) / cote;
    if (images_ <= 0) {
        images_ = 0;
        return;
    }
    image_ = QImage(cote, cote * images_, bande.format());
    for (int i = 0; i < images_; ++i) {
        copier(bande, QRect(marge + cote * i, 0, cote, cote), image_, QPoint(0, cote * i));
    }
}

bool Colonne::cadre(const QImage& bande, const QRect& zone, QRect& dans_colonne) const {
    if (images_ == 0 || bande.cacheKey() != cle_bande_ || zone.y() != 0 ||
        zone.size() != QSize(cote_, cote_) || zone.x() < marge_ ||
        (zone.x() - marge_) % cote_ != 0) {
        return false;
    }
    const int i = (zone.x() - marge_) / cote_;
    if (i >= images_) {
        return false;
    }
    dans_colonne = QRect(0, cote_ * i, cote_, cote_);
    return true;
}

bool egaux(const QImage& a, const QImage& b, const QRect& zone) {
    const QRect dedans = zone.intersected(a.rect()).intersected(b.rect());
    const size_t octets = size_t(dedans.width()) * 4;
    for (int y = dedans.top(); y <= dedans.bottom(); ++y) {
        if (std::memcmp(a.constScanLine(y) + dedans.left() * 4,
                        b.constScanLine(y) + dedans.left() * 4, octets) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace pixels
