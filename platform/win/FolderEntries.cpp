#include "FolderEntries.h"

#include "SpecialFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace win {
namespace {

QStringList readEntryNames(const QString& folder)
{
    QStringList names;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(QFile::encodeName(folder).constData()), &::closedir);
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir.get())) {
        const QByteArrayView name(entry->d_name);
        if (name != ".." && name != ".")
            names.append(QFile::decodeName(entry->d_name));
    }
    return names;
}

// File systems whose every change, by any process of the machine, the kernel notifies.
bool notifiesEveryChange(const QString& folder)
{
    struct statfs info {};
    if (::statfs(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0xEF53:      // ext2, ext3, ext4
    case 0x58465342:  // xfs
    case 0x9123683E:  // btrfs
    case 0x01021994:  // tmpfs
    case 0xF2F52010:  // f2fs
        return true;
    default:
        return false;
    }
}

bool inTemporaryFolder(const QString& folder)
{
    return inTempDir(folder + u'/');
}

// The listings of the folders read so far, each kept up to date from the notices of its
// watch. A notice queue that overflowed forgets them all; a folder removed, moved or
// replaced forgets its own.
class WatchedFolders {
public:
    static WatchedFolders& instance()
    {
        static WatchedFolders watched;
        return watched;
    }

    bool names(const QString& folder, QStringList& names)
    {
        const std::lock_guard lock(m_mutex);
        if (m_fd < 0 || m_stopped)
            return false;
        apply();
        struct stat now {};
        if (::stat(QFile::encodeName(folder).constData(), &now) != 0 || !S_ISDIR(now.st_mode))
            return false;
        const auto known = m_watches.constFind(folder);
        if (known != m_watches.cend()) {
            Listing& listing = m_listings[*known];
            if (listing.device == now.st_dev && listing.inode == now.st_ino) {
                names = listing.names();
                return true;
            }
            forget(*known, true);
        }
        return inTemporaryFolder(folder) && notifiesEveryChange(folder) && watch(folder, now, names);
    }

    void stop()
    {
        const std::lock_guard lock(m_mutex);
        if (m_fd < 0)
            return;
        forgetAll();
        m_stopped = true;
    }

private:
    static constexpr int MostFolders = 16;
    static constexpr uint32_t Changes = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                                        IN_MOVE_SELF | IN_ONLYDIR;

    struct Listing {
        QString folder;
        dev_t device = 0;
        ino_t inode = 0;
        QSet<QString> entries;
        QStringList list;
        bool listed = false;

        const QStringList& names()
        {
            if (!listed) {
                list = QStringList(entries.cbegin(), entries.cend());
                listed = true;
            }
            return list;
        }
    };

    WatchedFolders() : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~WatchedFolders()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    // The watch is set before the folder is read, so that whatever changes while it is
    // read comes as a notice applied after it.
    bool watch(const QString& folder, const struct stat& info, QStringList& names)
    {
        if (m_listings.size() >= MostFolders)
            return false;
        const int wd = ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), Changes);
        if (wd < 0)
            return false;
        if (m_listings.contains(wd)) {  // the same folder by another path
            forget(wd, true);
            return false;
        }
        Listing& listing = m_listings[wd];
        listing.folder = folder;
        listing.device = info.st_dev;
        listing.inode = info.st_ino;
        const QStringList read = readEntryNames(folder);
        listing.entries = QSet<QString>(read.cbegin(), read.cend());
        m_watches.insert(folder, wd);
        apply();
        if (!m_listings.contains(wd))
            return false;
        names = m_listings[wd].names();
        return true;
    }

    void forget(int wd, bool removeWatch)
    {
        const auto listing = m_listings.constFind(wd);
        if (listing == m_listings.cend())
            return;
        m_watches.remove(listing->folder);
        m_listings.erase(listing);
        if (removeWatch)
            ::inotify_rm_watch(m_fd, wd);
    }

    void forgetAll()
    {
        const QList<int> watches = m_listings.keys();
        for (const int wd : watches)
            forget(wd, true);
    }

    void apply()
    {
        alignas(struct inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t size = ::read(m_fd, buffer, sizeof buffer);
            if (size <= 0)
                return;
            for (ssize_t at = 0; at < size;) {
                const auto* notice = reinterpret_cast<const struct inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(struct inotify_event) + notice->len);
                if (notice->mask & IN_Q_OVERFLOW) {
                    forgetAll();
                    continue;
                }
                const auto listing = m_listings.find(notice->wd);
                if (listing == m_listings.end())
                    continue;
                if (notice->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) {
                    forget(notice->wd, !(notice->mask & IN_IGNORED));
                    continue;
                }
                if (notice->len == 0)
                    continue;
                // The name's presence is looked up rather than taken from the notice: an
                // exchange of two names sends a move away and a move in for each of them.
                const QString name = QFile::decodeName(notice->name);
                struct stat datos {};
                const QByteArray ruta = QFile::encodeName(listing->folder) + '/' + notice->name;
                if (::fstatat(AT_FDCWD, ruta.constData(), &datos, AT_SYMLINK_NOFOLLOW) == 0)
                    listing->entries.insert(name);
                else
                    listing->entries.remove(name);
                listing->listed = false;
            }
        }
    }

    std::mutex m_mutex;
    int m_fd = -1;
    bool m_stopped = false;
    QHash<int, Listing> m_listings;
    QHash<QString, int> m_watches;
};

}  // namespace

QStringList folderEntryNames(const QString& folder)
{
    const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QStringList names;
    if (WatchedFolders::instance().names(absolute, names))
        return names;
    return readEntryNames(folder);
}

void stopWatchingFolders()
{
    WatchedFolders::instance().stop();
}

}  // namespace win
