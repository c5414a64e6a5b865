#include "catalogue/catalogue_file.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "platform/file_names.h"
#include "platform/hourglass_cursor.h"

namespace {

// Records per read or write in the bulk operations: few system calls, bounded memory.
constexpr int kChunkRecords = 1024;

QString folderOf(const QString& dir) { return dir.isEmpty() ? QDir::currentPath() : dir; }

[[noreturn]] void throwErrno(int error, const QString& name) { throw CatalogueError::FromErrno(error, name); }

void injected(CatalogueFile::Step step, const QString& name) {
  const CatalogueFile::Faults& faults = CatalogueFile::TestFaults();
  if (faults.before) {
    if (const int error = faults.before(step, name)) throwErrno(error, name);
  }
}

// The name field of a stored record, as index text padded to 25 characters, written into
// `out` (which holds 25 characters).
void putNameField(QChar* out, const char* field) {
  const int length = std::min<int>(quint8(field[0]), kNameLength);
  const QString text = DecodeCatalogueText(QByteArrayView(field + 1, length));
  for (int i = 0; i < length; ++i) out[i] = text[i];
  for (int i = length; i < kNameLength; ++i) out[i] = QLatin1Char(' ');
}

constexpr int kEntryNumberAt = kNameLength + 39;  // where the number field starts
constexpr int kEntryLength = kEntryNumberAt + 5;

void putNumber(QString& entry, int recordNo) {
  const QString digits = QString::number(recordNo);
  if (digits.size() <= 5) {
    QChar* data = entry.data();
    for (qsizetype i = 0; i < digits.size(); ++i) data[kEntryLength - digits.size() + i] = digits[i];
  } else {
    entry.truncate(kEntryNumberAt);
    entry += digits;
  }
}

void syncFolder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // Best effort: the rename has happened, so the catalogue is whole either way; this only
  // makes it survive a power cut sooner.
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

// ---------------------------------------------------------------------------------------

CatalogueFile::Faults& CatalogueFile::TestFaults() {
  static Faults faults;
  return faults;
}

void CatalogueFile::ResetTestFaults() { TestFaults() = Faults{}; }

void CatalogueFile::check(Step step) const { injected(step, name_); }

CatalogueFile::CatalogueFile(const QString& dir, const QString& name, bool truncate) {
  const QString folder = folderOf(dir);
  name_ = ResolveFileName(folder, name);
  path_ = QDir(folder).filePath(name_);
  check(Step::Open);
  int flags = O_RDWR | O_CREAT | O_CLOEXEC;
  if (truncate) flags |= O_TRUNC;
  int fd;
  do {
    fd = ::open(QFile::encodeName(path_).constData(), flags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throwErrno(errno, name_);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    throwErrno(error, name_);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    throw CatalogueError(QStringLiteral("%1 is not a regular file.").arg(name_), name_);
  }
  fd_ = fd;
}

CatalogueFile::~CatalogueFile() {
  if (fd_ >= 0) ::close(fd_);
}

CatalogueFile::CatalogueFile(CatalogueFile&& other) noexcept
    : fd_(other.fd_), name_(std::move(other.name_)), path_(std::move(other.path_)) {
  other.fd_ = -1;
}

CatalogueFile& CatalogueFile::operator=(CatalogueFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    name_ = std::move(other.name_);
    path_ = std::move(other.path_);
    other.fd_ = -1;
  }
  return *this;
}

int CatalogueFile::recordCount() const {
  if (fd_ < 0) throwErrno(EBADF, name_);
  check(Step::Size);
  struct stat st {};
  if (::fstat(fd_, &st) != 0) throwErrno(errno, name_);
  const qint64 count = qint64(st.st_size) / kStarRecordSize;
  if (count > INT_MAX) throwErrno(EFBIG, name_);
  return int(count);
}

QByteArray CatalogueFile::readRawRecords(int first, int count) const {
  const int total = recordCount();
  if (first < 0 || first > total || count < 0) {
    throw CatalogueError(QStringLiteral("Record %1 lies beyond the end of %2.").arg(first).arg(name_), name_);
  }
  count = std::min(count, total - first);
  const qint64 length = qint64(count) * kStarRecordSize;
  QByteArray out(length, Qt::Uninitialized);
  qint64 done = 0;
  const qint64 start = qint64(first) * kStarRecordSize;
  while (done < length) {
    check(Step::Read);
    const ssize_t got = ::pread(fd_, out.data() + done, size_t(length - done), off_t(start + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      throwErrno(errno, name_);
    }
    if (got == 0) {
      // The file shrank under us (another program truncated it).
      throw CatalogueError(QStringLiteral("Read beyond end of %1.").arg(name_), name_);
    }
    done += got;
  }
  return out;
}

QByteArray CatalogueFile::readRawRecord(int i) const {
  if (i < 0 || i >= recordCount()) {
    throw CatalogueError(QStringLiteral("Record %1 lies beyond the end of %2.").arg(i).arg(name_), name_);
  }
  return readRawRecords(i, 1);
}

StarRecord CatalogueFile::readRecord(int i) const { return DecodeStarRecord(readRawRecord(i)); }

void CatalogueFile::writeRecord(int i, const StarRecord& record) {
  const QByteArray bytes = EncodeStarRecord(record);  // may throw: then nothing is written
  writeRawRecords(i, bytes);
}

void CatalogueFile::writeRawRecords(int i, QByteArrayView records) {
  if (records.size() % kStarRecordSize != 0) {
    throw CatalogueError(QStringLiteral("Records to write are %1 bytes, not whole records.").arg(records.size()),
                         name_);
  }
  if (i < 0 || i > recordCount()) {
    throw CatalogueError(QStringLiteral("Record %1 lies beyond the end of %2.").arg(i).arg(name_), name_);
  }
  Faults& faults = TestFaults();
  const qint64 start = qint64(i) * kStarRecordSize;
  qint64 done = 0;
  while (done < records.size()) {
    check(Step::Write);
    size_t chunk = size_t(records.size() - done);
    if (faults.writeBudget == 0) throwErrno(ENOSPC, name_);
    if (faults.writeBudget > 0 && qint64(chunk) > faults.writeBudget) chunk = size_t(faults.writeBudget);
    const ssize_t put = ::pwrite(fd_, records.data() + done, chunk, off_t(start + done));
    if (put < 0) {
      if (errno == EINTR) continue;
      throwErrno(errno, name_);
    }
    if (put == 0) throwErrno(ENOSPC, name_);  // no progress: the disk takes nothing more
    if (faults.writeBudget > 0) faults.writeBudget -= put;
    done += put;
  }
}

void CatalogueFile::flush() {
  if (!TestFaults().flushEnabled) return;
  if (fd_ < 0) throwErrno(EBADF, name_);
  check(Step::Flush);
  if (::fsync(fd_) != 0) throwErrno(errno, name_);
}

void CatalogueFile::close() {
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  try {
    check(Step::Close);
  } catch (...) {
    ::close(fd);
    throw;
  }
  // On Linux the descriptor is released even when close reports an error.
  if (::close(fd) != 0 && errno != EINTR) throwErrno(errno, name_);
}

// ---------------------------------------------------------------------------------------

CatalogueFile OpenCatalogue(const QString& name, const QString& dir) { return CatalogueFile(dir, name); }

CatalogueFile OpenCatalogue(const CatalogueSession& session, const QString& name) {
  return CatalogueFile(session.Directory, name);
}

QString IndexEntry(const QString& nameField, int recordNo) {
  QString entry(kEntryLength, QLatin1Char(' '));
  const QString name = nameField.left(kNameLength);
  QChar* data = entry.data();
  for (qsizetype i = 0; i < name.size(); ++i) data[i] = name[i];
  putNumber(entry, recordNo);
  return entry;
}

void RebuildCatalogueIndex(CatalogueFile& file, CatalogueSession& session) {
  HourglassCursor busy;
  session.NameIndex.clear();
  session.AltIndex.clear();
  const int count = file.recordCount();
  session.NameIndex.reserve(count);
  session.AltIndex.reserve(count);
  for (int first = 0; first < count; first += kChunkRecords) {
    const QByteArray chunk = file.readRawRecords(first, kChunkRecords);
    const int inChunk = int(chunk.size() / kStarRecordSize);
    for (int j = 0; j < inChunk; ++j) {
      const char* record = chunk.constData() + qsizetype(j) * kStarRecordSize;
      QString nameEntry(kEntryLength, QLatin1Char(' '));
      putNameField(nameEntry.data(), record);
      putNumber(nameEntry, first + j);
      QString altEntry(kEntryLength, QLatin1Char(' '));
      putNameField(altEntry.data(), record + kNameLength + 1);
      putNumber(altEntry, first + j);
      session.NameIndex.append(std::move(nameEntry));
      session.AltIndex.append(std::move(altEntry));
    }
  }
}

int RecordNumberOfEntry(const QString& entry) {
  QStringView rest = QStringView(entry).mid(std::min<qsizetype>(kEntryNumberAt, entry.size()));
  while (!rest.isEmpty() && rest.front() == QLatin1Char(' ')) rest = rest.mid(1);
  bool negative = false;
  if (!rest.isEmpty() && (rest.front() == QLatin1Char('-') || rest.front() == QLatin1Char('+'))) {
    negative = rest.front() == QLatin1Char('-');
    rest = rest.mid(1);
  }
  if (rest.isEmpty()) return 0;
  qint64 value = 0;
  for (QChar c : rest) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return 0;
    value = value * 10 + (c.unicode() - '0');
    if (value > INT_MAX) return 0;
  }
  return int(negative ? -value : value);
}

bool IndexContains(const QString& name, const QStringList& index) {
  const QStringView wanted = QStringView(name).left(kNameLength);
  for (const QString& entry : index) {
    if (QStringView(entry).left(kNameLength) == wanted) return true;
  }
  return false;
}

void PurgeFlaggedRecords(QStringList& flagList, CatalogueSession& session) {
  if (flagList.isEmpty()) return;
  HourglassCursor busy;
  std::vector<int> flagged;
  flagged.reserve(size_t(flagList.size()));
  for (const QString& entry : flagList) flagged.push_back(RecordNumberOfEntry(entry));
  flagList.clear();  // emptied whatever happens below: its numbers are stale after a purge

  // The catalogue itself is only read until the compacted copy is complete on disk; then
  // one rename replaces it, so a failure anywhere leaves either the old file or the new.
  CatalogueFile catalogue = OpenCatalogue(kCatalogueName, session.Directory);
  const int count = catalogue.recordCount();
  std::vector<bool> drop(size_t(count), false);
  for (int n : flagged) {
    if (n < 0 || n >= count) {
      throw CatalogueError(
          QStringLiteral("Record %1 lies beyond the end of %2.").arg(n).arg(catalogue.fileName()),
          catalogue.fileName());
    }
    drop[size_t(n)] = true;
  }

  CatalogueFile temp(session.Directory, QString::fromLatin1(kPurgeTemporaryName), /*truncate=*/true);
  bool keepTemp = false;
  const QString tempPath = temp.filePath();
  try {
    int written = 0;
    QByteArray survivors;
    for (int first = 0; first < count; first += kChunkRecords) {
      const QByteArray chunk = catalogue.readRawRecords(first, kChunkRecords);
      const int inChunk = int(chunk.size() / kStarRecordSize);
      survivors.clear();
      for (int j = 0; j < inChunk; ++j) {
        const char* record = chunk.constData() + qsizetype(j) * kStarRecordSize;
        if (!drop[size_t(first + j)] && quint8(record[kInUseOffset]) == 1) {
          survivors.append(record, kStarRecordSize);
        }
      }
      if (!survivors.isEmpty()) {
        temp.writeRawRecords(written, survivors);
        written += int(survivors.size() / kStarRecordSize);
      }
    }
    temp.flush();
    temp.close();
    catalogue.close();

    // From here on the copy is complete: if the rename fails, the old catalogue is
    // untouched and the compacted copy stays beside it.
    keepTemp = true;
    injected(CatalogueFile::Step::Rename, catalogue.fileName());
    if (::rename(QFile::encodeName(tempPath).constData(), QFile::encodeName(catalogue.filePath()).constData()) !=
        0) {
      throwErrno(errno, catalogue.fileName());
    }
  } catch (...) {
    { CatalogueFile release = std::move(temp); }
    // An unfinished copy is worth nothing and may be what filled the disk.
    if (!keepTemp) QFile::remove(tempPath);
    throw;
  }
  if (CatalogueFile::TestFaults().flushEnabled) syncFolder(folderOf(session.Directory));

  // The old entries name records that have moved; until the rebuild succeeds, none at all.
  session.NameIndex.clear();
  session.AltIndex.clear();
  CatalogueFile fresh = OpenCatalogue(kCatalogueName, session.Directory);
  RebuildCatalogueIndex(fresh, session);
  fresh.close();
}

QStringList RemarksToLines(const StarRecord& record) {
  QStringList lines;
  for (const QString& line : record.Remarks) {
    if (!line.isEmpty()) lines.append(line);
  }
  return lines;
}

void LinesToRemarks(const QStringList& lines, StarRecord& record) {
  for (int k = 0; k < kRemarkLines; ++k) {
    record.Remarks[size_t(k)] = k < lines.size() ? lines[k].left(kRemarkLength) : QString();
  }
}
