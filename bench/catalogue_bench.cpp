// The catalogue at its size limit: 10,000 records (5.23 MB) in a temporary folder.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "catalogue/catalogue_file.h"

namespace {

constexpr int kRecords = 10000;

struct Fixture {
  QTemporaryDir dir;
  QByteArray bytes;
  QString path;

  Fixture() {
    for (int i = 0; i < kRecords; ++i) {
      StarRecord r;
      r.StarName = QStringLiteral("Star %1").arg(i).leftJustified(kNameLength);
      r.AltDesignation = QStringLiteral("HD %1").arg(100000 + i).leftJustified(kNameLength);
      r.InUse = 1;
      r.Mv = -5.0 + (i % 200) * 0.1;
      r.SpectralClass = QStringLiteral("G2");
      r.LuminosityClass = QStringLiteral("V");
      r.Remarks[0] = QStringLiteral("Constellation: Orion");
      bytes += EncodeStarRecord(r);
    }
    path = QDir(dir.path()).filePath(QStringLiteral("HRData.Dat"));
    restore();
  }
  void restore() const {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) std::abort();
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// The floor: the whole file read into memory with one read.
void BM_ReadWholeFile(benchmark::State& state) {
  Fixture& f = fixture();
  f.restore();
  for (auto _ : state) {
    const int fd = ::open(QFile::encodeName(f.path).constData(), O_RDONLY | O_CLOEXEC);
    QByteArray buffer(f.bytes.size(), Qt::Uninitialized);
    const ssize_t got = ::read(fd, buffer.data(), size_t(buffer.size()));
    ::close(fd);
    if (got != buffer.size()) state.SkipWithError("short read");
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(state.iterations() * f.bytes.size());
}
BENCHMARK(BM_ReadWholeFile)->Unit(benchmark::kMillisecond);

void BM_RebuildCatalogueIndex(benchmark::State& state) {
  Fixture& f = fixture();
  f.restore();
  CatalogueSession session;
  session.Directory = f.dir.path();
  for (auto _ : state) {
    CatalogueFile file = OpenCatalogue(session, QStringLiteral("HRDATA.DAT"));
    RebuildCatalogueIndex(file, session);
    file.close();
    benchmark::DoNotOptimize(session.NameIndex.size());
  }
  if (session.NameIndex.size() != kRecords) state.SkipWithError("index incomplete");
}
BENCHMARK(BM_RebuildCatalogueIndex)->Unit(benchmark::kMillisecond);

// Half the records flagged; the file is put back between runs outside the timing.
void purge(benchmark::State& state, bool flush) {
  Fixture& f = fixture();
  CatalogueFile::ResetTestFaults();
  CatalogueFile::TestFaults().flushEnabled = flush;
  CatalogueSession session;
  session.Directory = f.dir.path();
  QStringList flagged;
  for (int i = 0; i < kRecords; i += 2) {
    flagged << IndexEntry(QStringLiteral("Star %1").arg(i).leftJustified(kNameLength), i);
  }
  for (auto _ : state) {
    state.PauseTiming();
    f.restore();
    QStringList flags = flagged;
    state.ResumeTiming();
    PurgeFlaggedRecords(flags, session);
  }
  if (session.NameIndex.size() != kRecords / 2) state.SkipWithError("purge left the wrong records");
  CatalogueFile::ResetTestFaults();
  f.restore();
}

void BM_PurgeFlaggedRecords(benchmark::State& state) { purge(state, false); }
BENCHMARK(BM_PurgeFlaggedRecords)->Unit(benchmark::kMillisecond);

void BM_PurgeFlaggedRecordsWithFlush(benchmark::State& state) { purge(state, true); }
BENCHMARK(BM_PurgeFlaggedRecordsWithFlush)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
