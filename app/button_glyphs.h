#pragma once
// The pictures on the main window's buttons and beside its brightness bar, drawn in code.
#include <QColor>
#include <QImage>
#include <QPixmap>

QPixmap ImportGlyph();    // a page with an arrow coming out of it towards a star
QPixmap SaveGlyph();      // a star with an arrow into a page
QPixmap InfoGlyph();      // a blue disc with a white "i"
QPixmap ClearGlyph();     // a red cross
QPixmap PlotGlyph();      // a tiny diagram with a star on it
QPixmap SpectralGlyph();  // blue, white, yellow and red bands
// A horizontal arrow, 32 x 9, pointing right or left.
QImage ArrowImage(bool right, const QColor& colour);
