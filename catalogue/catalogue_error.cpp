#include "catalogue/catalogue_error.h"

#include <system_error>

CatalogueError::CatalogueError(const QString& message, const QString& fileName)
    : std::runtime_error(message.toStdString()), fileName_(fileName) {}

CatalogueError CatalogueError::FromErrno(int errorCode, const QString& fileName) {
  CatalogueError error(QString::fromStdString(std::generic_category().message(errorCode)), fileName);
  error.errorCode_ = errorCode;
  return error;
}

namespace {
QString describeField(const QString& field) {
  if (field == QLatin1String("StarName")) return QStringLiteral("star name");
  if (field == QLatin1String("AltDesignation")) return QStringLiteral("alternate designation");
  if (field == QLatin1String("SpectralClass")) return QStringLiteral("spectral class");
  if (field == QLatin1String("LuminosityClass")) return QStringLiteral("luminosity class");
  if (field == QLatin1String("Remarks")) return QStringLiteral("remarks");
  return field;
}
}  // namespace

UnencodableTextError::UnencodableTextError(const QString& field)
    : CatalogueError(QStringLiteral("The %1 contains characters that the catalogue file cannot store.")
                         .arg(describeField(field))),
      field_(field) {}
