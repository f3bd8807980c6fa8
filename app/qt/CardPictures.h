#pragma once
// Sample barometer correction cards, drawn for the card type screen: bitmap
// 263 the card with full-load and in-ballast rows, bitmap 264 the card with
// one total correction. The figures on them are examples only.
#include <QPixmap>

QPixmap TwoLoadingStatesCardPicture();  // bitmap 263
QPixmap SingleValueCardPicture();       // bitmap 264
