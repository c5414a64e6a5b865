#include "setup/desktop_menu.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace {
QString XdgFolder(const char* variable, const QString& fallbackUnderHome) {
  const QString value = qEnvironmentVariable(variable);
  if (!value.isEmpty() && QDir::isAbsolutePath(value)) return value;
  return QDir::homePath() + QLatin1Char('/') + fallbackUnderHome;
}

QString Join(const QString& dir, const QString& name) {
  return dir.endsWith(QLatin1Char('/')) ? dir + name : dir + QLatin1Char('/') + name;
}
}  // namespace

QString XdgDataHome() { return XdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share")); }
QString XdgConfigHome() { return XdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config")); }

std::optional<QString> DesktopStringValue(const QString& text) {
  QString out;
  out.reserve(text.size() + 8);
  for (const QChar c : text) {
    switch (c.unicode()) {
      case '\\': out += QLatin1String("\\\\"); break;
      case '\t': out += QLatin1String("\\t"); break;
      case '\n': out += QLatin1String("\\n"); break;
      case '\r': out += QLatin1String("\\r"); break;
      default:
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return std::nullopt;
        out += c;
    }
  }
  return out;
}

std::optional<QString> DesktopExecArgument(const QString& argument) {
  // A newline or tab would survive quoting but no launcher reads it back reliably.
  for (const QChar c : argument)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) return std::nullopt;
  QString quoted = QStringLiteral("\"");
  for (const QChar c : argument) {
    switch (c.unicode()) {
      case '"': case '`': case '$': case '\\':
        quoted += QLatin1Char('\\');
        quoted += c;
        break;
      case '%': quoted += QLatin1String("%%"); break;
      default: quoted += c;
    }
  }
  quoted += QLatin1Char('"');
  return DesktopStringValue(quoted);
}

bool WriteFileAtomically(const QString& path, const QByteArray& contents) {
  const QString parent = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(parent)) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(contents) != contents.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

DesktopMenu::DesktopMenu() : dataHome_(XdgDataHome()), configHome_(XdgConfigHome()) {}

QString DesktopMenu::directoryFilePath(const QString& directoryId) const {
  return Join(dataHome_, QStringLiteral("desktop-directories/") + directoryId);
}

QString DesktopMenu::entryFilePath(const QString& entryId) const {
  return Join(dataHome_, QStringLiteral("applications/") + entryId);
}

QString DesktopMenu::menuFilePath(const QString& menuName) const {
  return Join(configHome_, QStringLiteral("menus/applications-merged/") + menuName);
}

bool DesktopMenu::createGroup(const QString& groupName, const QString& directoryId,
                              const QString& menuName, const QStringList& entryIds) {
  bool directoryWritten = false;
  if (const auto name = DesktopStringValue(groupName)) {
    const QString text = QStringLiteral("[Desktop Entry]\nType=Directory\nVersion=1.0\nName=") + *name +
                         QLatin1Char('\n');
    directoryWritten = WriteFileAtomically(directoryFilePath(directoryId), text.toUtf8());
  }

  QByteArray xml;
  QXmlStreamWriter w(&xml);
  w.setAutoFormatting(true);
  w.writeDTD(QStringLiteral(
      "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
      " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">"));
  w.writeStartElement(QStringLiteral("Menu"));
  w.writeTextElement(QStringLiteral("Name"), QStringLiteral("Applications"));
  w.writeStartElement(QStringLiteral("Menu"));
  w.writeTextElement(QStringLiteral("Name"), groupName);
  w.writeTextElement(QStringLiteral("Directory"), directoryId);
  w.writeStartElement(QStringLiteral("Include"));
  for (const QString& id : entryIds) w.writeTextElement(QStringLiteral("Filename"), id);
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndDocument();
  const bool menuWritten = WriteFileAtomically(menuFilePath(menuName), xml);

  return directoryWritten && menuWritten;
}

bool DesktopMenu::addItem(const QString& entryId, const QString& itemName, const QStringList& command,
                          const QString& workingDir) {
  if (command.isEmpty()) return false;
  const auto name = DesktopStringValue(itemName);
  const auto path = DesktopStringValue(workingDir);
  if (!name || !path) return false;
  QStringList argv = command;
  // GLib looks for the program before it turns %% back into %, so it would find no
  // program whose path holds a percent sign; the shell starts that one, named as data.
  if (argv.first().contains(QLatin1Char('%')))
    argv = QStringList{QStringLiteral("/bin/sh"), QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\"")} +
           argv;
  QStringList exec;
  for (const QString& argument : argv) {
    const auto quoted = DesktopExecArgument(argument);
    if (!quoted) return false;
    exec << *quoted;
  }
  const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\nName=") + *name +
                       QStringLiteral("\nExec=") + exec.join(QLatin1Char(' ')) + QStringLiteral("\nPath=") +
                       *path + QStringLiteral("\nTerminal=false\n");
  return WriteFileAtomically(entryFilePath(entryId), text.toUtf8());
}
