#pragma once
// The data-entry dialog's rules for the fields of a record: how a typed class is kept, which
// classes a record may hold, and the record a save makes of the fields. An import of a CSV
// file applies them too, so both store the same bytes.
#include <QString>
#include <QStringList>

#include "catalogue/star_record.h"

// The spectral class as the field keeps it: cut to the record's four characters, a first
// lower-case letter raised.
QString SpectralClassField(const QString& typed);
// O, B, A, F, G, K or M, one digit, and ".5" or nothing.
bool IsRecordSpectralClass(const QString& field);

// The luminosity class as the field keeps it: two blanks in front, in capitals.
QString LuminosityClassField(const QString& typed);
// "  I" to "  VII", or "  ???".
bool IsRecordLuminosityClass(const QString& field);

// The record a save appends: the name (leading blanks already removed) and designation
// padded to 25 characters, in use, the magnitude, the spectral class cut to 4 characters,
// the luminosity class without its leading blanks cut to 3, and the remark lines
// (LinesToRemarks).
StarRecord NewCatalogueRecord(const QString& name, const QString& designation, double mv,
                              const QString& spectralClass, const QString& luminosityClass,
                              const QStringList& remarkLines);
