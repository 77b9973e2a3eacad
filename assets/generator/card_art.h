#pragma once

#include <QImage>
#include <QSize>

namespace art {

constexpr int kRanks = 13;

// All 52 faces at one card size: 13 columns by rank (two to ace) and 4 rows by suit (clubs at
// the top), so card n sits at ((n % 13) x width, (n / 13) x height).
QImage FaceSheet(QSize card);

// The back of a card.
QImage CardBack(QSize size);

// The outline of an empty card place.
QImage EmptyCard(QSize size);

}  // namespace art
