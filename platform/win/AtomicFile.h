#pragma once
#include <QByteArray>
#include <QString>

namespace win {

// Writes a file through a temporary beside it that takes the file's place by a rename
// once it is whole, so that a reader sees the old file or the new one, never a part.
// The temporary, ".<name>.~XXXXXX.tmp" (six random letters or digits), is readable by
// its owner only and held with an exclusive flock while it exists. A process killed
// in the middle leaves it behind: opening the next write of the same file removes the
// temporaries of this form that no running process holds (except in the temporary
// folder itself, which the system clears). A file that is a link is
// written where the link points; the new file takes the old one's permissions. The new
// file is flushed to the disk before it takes the old one's place, except in the
// temporary folder, whose files outlive no crash.
class AtomicFile {
public:
    explicit AtomicFile(const QString& path);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    // Removes the temporary of a write that was not committed.
    ~AtomicFile();

    // Where no temporary can be created beside an existing file (a folder that is not
    // writable), lets the file be rewritten in place instead.
    void setInPlaceFallback(bool allowed) { m_inPlaceFallback = allowed; }
    // Removes the leftovers of interrupted writes and creates the temporary. False
    // when the file is a folder or nothing can be written.
    bool open();
    // False when the bytes could not all be written; the write then fails to commit.
    bool write(const QByteArray& bytes);
    // Puts the new file in the old one's place. False (and the old file as it was,
    // unless it was being rewritten in place) when any step failed.
    bool commit();

    const QString& fileName() const { return m_path; }
    // The temporary while it is being written ("" otherwise), for a writer that fills it
    // through a handle of its own; the commit puts whatever it then holds in place.
    const QString& temporaryName() const { return m_temporary; }

    // Removes what interrupted writes of any file left in the folder.
    static void removeLeftoversIn(const QString& folder);

private:
    void removeLeftovers() const;
    bool createTemporary();
    bool openInPlace();
    void discard();

    QString m_path;
    QString m_target;
    QString m_temporary;
    QByteArray m_pending;  // the new contents of a file rewritten in place
    int m_fd = -1;
    bool m_inPlace = false;
    bool m_inPlaceFallback = false;
    bool m_failed = false;
};

}  // namespace win
