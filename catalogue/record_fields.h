#pragma once
// The data-entry dialog's rules for the class fields of a record: how a typed class is kept
// and which classes a record may hold.
#include <QString>

// The spectral class as the field keeps it: cut to the record's four characters, a first
// lower-case letter raised.
QString SpectralClassField(const QString& typed);
// O, B, A, F, G, K or M, one digit, and ".5" or nothing.
bool IsRecordSpectralClass(const QString& field);

// The luminosity class as the field keeps it: two blanks in front, in capitals.
QString LuminosityClassField(const QString& typed);
// "  I" to "  VII", or "  ???".
bool IsRecordLuminosityClass(const QString& field);
