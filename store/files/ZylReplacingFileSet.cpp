#include "ZylReplacingFileSet.h"

#include "ZylReplacingFile.h"

ZylReplacingFileSet::ZylReplacingFileSet(const QStringList &targets)
    : m_targets(targets)
    , m_files(size_t(targets.size()))
    , m_written(size_t(targets.size()), 0)
{
    // One look at the folder for the whole set.
    ZylReplacingFile::clearLeftovers(targets);
}

ZylReplacingFileSet::~ZylReplacingFileSet() = default;

bool ZylReplacingFileSet::write(int i, const QByteArray &bytes)
{
    // Made here, once its bytes are ready: a large set never holds all its files open.
    auto file = std::make_unique<ZylReplacingFile>(m_targets.at(i), ZylReplacingFile::KeepLeftovers);
    const bool written = file->write(bytes);
    m_files[size_t(i)] = std::move(file);
    m_written[size_t(i)] = written;
    return written;
}

bool ZylReplacingFileSet::commit()
{
    m_replaced.clear();
    for (const char written : m_written) {
        if (!written)
            return false;
    }
    // Every file reached the disk as it was written; the folders are
    // synced once for the whole set, even when it stopped part way.
    bool committed = true;
    for (int i = 0; i < size() && committed; ++i) {
        committed = m_files[size_t(i)]->commit(ZylReplacingFile::FolderSyncedByCaller);
        if (committed)
            m_replaced << m_targets.at(i);
    }
    ZylReplacingFile::syncFolders(m_replaced);
    return committed;
}

QStringList ZylReplacingFileSet::notReplaced() const
{
    // Files go in place in their order: those after the replaced ones stayed.
    return m_targets.mid(m_replaced.size());
}

QString ZylReplacingFileSet::errorString() const
{
    for (const auto &file : m_files) {
        if (file && !file->errorString().isEmpty())
            return file->errorString();
    }
    return QString();
}
