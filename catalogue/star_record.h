#pragma once
// The 523-byte catalogue record and the 6-byte real it stores magnitudes in.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <array>

inline constexpr int kStarRecordSize = 523;

std::array<quint8, 6> EncodeReal48(double v);   // throws CatalogueError when too large
double DecodeReal48(const quint8* bytes);

struct StarRecord {
  QString StarName;         // declared length 25
  QString AltDesignation;   // declared length 25
  quint8 InUse = 0;         // 1: in use
  double Mv = 0.0;
  QString SpectralClass;    // declared length 4
  QString LuminosityClass;  // declared length 3
  std::array<QString, 5> Remarks;  // declared length 90 each
};

QByteArray EncodeStarRecord(const StarRecord& record);       // exactly 523 bytes
StarRecord DecodeStarRecord(QByteArrayView bytes523);        // never reads past a field
