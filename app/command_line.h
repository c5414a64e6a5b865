#pragma once
// kvn20's command line: its one option of its own, --help-contents (the installer's "Kelvane
// Help" entry), and --version and --help, which every program answers.
#include <QString>
#include <QStringList>

struct DataLocations;

enum class Command { Calculator, HelpContents, Version, Help, Wrong };

Command CommandOfArguments(const QStringList& args);

// The usage line; a wrong command line ends with it on stderr.
inline constexpr const char* kUsageLine = "usage: kvn20 [--help-contents]";

// "kvn20 (Kelvane) 2.0.0" and a line break.
QString VersionText();
// The usage, the options and where this run finds its files and keeps its catalogue.
QString HelpText(const DataLocations& where, const QString& workingDir);
// What a wrong command line prints on stderr: what was wrong, then the usage line.
QString WrongArgumentsText(const QStringList& args);
