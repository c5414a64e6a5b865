#pragma once
// The catalogue file: fixed 523-byte records without header, record number = position.
// Every file error is a CatalogueError carrying the system's text.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

#include "catalogue/catalogue_error.h"
#include "catalogue/catalogue_session.h"
#include "catalogue/star_record.h"

// The names under which the program opens its files; each goes through ResolveFileName,
// so any letter case of an existing file (the installer's "hrdata.dat") is the same file.
inline constexpr const char* kCatalogueName = "HRData.Dat";
inline constexpr const char* kCatalogueNameStartup = "HRDATA.DAT";
inline constexpr const char* kCatalogueNameDialogs = "HRData.dat";
inline constexpr const char* kPurgeTemporaryName = "HRDATA.TMP";

// The most records the data-entry dialog lets the catalogue grow to.
inline constexpr int kRecordLimit = 10000;

// One open catalogue (or its temporary copy). Closed by Close() or when destroyed.
class CatalogueFile {
 public:
  // Opens `name` (resolved without regard to case) in `dir` (empty: the current working
  // directory) for reading and writing, creating it empty when missing. `createNew` removes
  // an existing entry of that name first and creates the file afresh, never writing through
  // a link (used for the purge's temporary copy).
  CatalogueFile(const QString& dir, const QString& name, bool createNew = false);
  ~CatalogueFile();
  CatalogueFile(CatalogueFile&& other) noexcept;
  CatalogueFile& operator=(CatalogueFile&& other) noexcept;
  CatalogueFile(const CatalogueFile&) = delete;
  CatalogueFile& operator=(const CatalogueFile&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  // The bare name actually opened (after case resolution) and its full path.
  const QString& fileName() const { return name_; }
  const QString& filePath() const { return path_; }

  // File size div 523: a partial record at the end is not counted.
  int recordCount() const;
  // Record i (0 <= i < recordCount()).
  StarRecord readRecord(int i) const;
  // The 523 stored bytes of record i.
  QByteArray readRawRecord(int i) const;
  // `count` whole records from record `first` in one read (count may be cut to the end).
  QByteArray readRawRecords(int first, int count) const;
  // The same into `into` (resized, its storage reused); returns the number of records read.
  int readRawRecords(int first, int count, QByteArray& into) const;
  // Writes `record` as record i (0 <= i <= recordCount(); i == recordCount() appends).
  // Encoding happens first, so an unencodable text or a too-large Mv writes nothing.
  void writeRecord(int i, const StarRecord& record);
  void appendRecord(const StarRecord& record) { writeRecord(recordCount(), record); }
  // Writes already encoded whole records (size a multiple of 523) at record i.
  void writeRawRecords(int i, QByteArrayView records);
  // Gives this file the access rights of `other` (so a replaced catalogue keeps its own).
  void copyPermissionsFrom(const CatalogueFile& other);
  // Flushes the file's data to the disk (fsync); a no-op while the test seam turns it off.
  void flush();
  // Closes the file; a failing close is reported. Closing a closed file does nothing.
  void close();

  // Test seam: the steps at which the catalogue code touches the disk, and hooks that make
  // a step fail as the system would. Tests only; production code leaves them alone.
  enum class Step { Open, Size, Read, Write, Flush, Close, Rename };
  struct Faults {
    // Called before each step; a nonzero result makes that step fail with that errno.
    std::function<int(Step step, const QString& fileName)> before;
    // Bytes that may still be written; a write beyond them is cut short there and the next
    // write fails with ENOSPC, as on a full disk. Negative: no limit.
    qint64 writeBudget = -1;
    // false: flush() does nothing (benchmarks of the work itself).
    bool flushEnabled = true;
  };
  static Faults& TestFaults();
  static void ResetTestFaults();

 private:
  void check(Step step) const;
  int fd_ = -1;
  QString name_;
  QString path_;
};

// Opens the catalogue `name` ("HRData.Dat", "HRDATA.DAT" ...) in `dir`, creating it empty
// when missing. It stays open until the caller closes it (or the object goes).
CatalogueFile OpenCatalogue(const QString& name, const QString& dir = QString());
// The same in the session's directory.
CatalogueFile OpenCatalogue(const CatalogueSession& session, const QString& name);

// Fills the session's NameIndex and AltIndex afresh from the whole open file, one entry per
// record in file order (InUse is not looked at). Holds the busy cursor. Leaves the file open.
void RebuildCatalogueIndex(CatalogueFile& file, CatalogueSession& session);

// The index entry of a stored name field: the name padded with blanks to 25 characters,
// 39 blanks and the record number right-aligned in 5 characters (69 characters).
QString IndexEntry(const QString& nameField, int recordNo);
// The record number an index entry names: its number field (from character 65 on), leading
// blanks skipped; 0 when that is no integer.
int RecordNumberOfEntry(const QString& entry);
// True when an entry of `index` begins with exactly `name` (cut to 25 characters),
// compared case-sensitively.
bool IndexContains(const QString& name, const QStringList& index);

// Removes the records that the entries of `flagList` name (and every record whose InUse is
// not 1) from the catalogue of the session's directory, rebuilds the indexes and empties
// the list; nothing happens for an empty list. The compacted copy is written to
// "HRDATA.TMP", flushed, and renamed over the catalogue, so a failure at any step leaves
// the old catalogue untouched (if the rename itself fails, the temporary copy is kept).
// The list is emptied on every way out; errors are thrown after that.
void PurgeFlaggedRecords(QStringList& flagList, CatalogueSession& session);

// The non-empty remark lines of `record`, in order (empty lines are skipped).
QStringList RemarksToLines(const StarRecord& record);
// Remark line k := line k of `lines` cut to 90 characters; missing lines give empty ones,
// lines after the fifth are not stored.
void LinesToRemarks(const QStringList& lines, StarRecord& record);
