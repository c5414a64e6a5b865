#pragma once
// The 13 x 13 symbols of the Sun and the planets, drawn in code: a symbol in its colour on
// black.
#include <QImage>

enum class PlanetSymbol { Sun, Mercury, Venus, Earth, Mars, Jupiter, Saturn };

QImage PlanetSymbolImage(PlanetSymbol symbol);
QColor PlanetSymbolColor(PlanetSymbol symbol);
