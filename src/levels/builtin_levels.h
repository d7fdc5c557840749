#pragma once
// The built-in level set: a level text of 60 levels (no extra header lines)
// built into the executable. Empty if the resource cannot be read.
#include <QByteArray>

const QByteArray& built_in_levels();
