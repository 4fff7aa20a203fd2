#include "IniProfile.h"

#include "AtomicFile.h"
#include "FilePaths.h"
#include "LockedFile.h"
#include "SpecialFolders.h"
#include "rtCodePage.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <ctime>
#include <mutex>
#include <sys/stat.h>

namespace win {
namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QString trimBlanks(const QString& text)
{
    int first = 0;
    int last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString profilePath(const QString& fileName)
{
    const QString posix = toPosixSeparators(fileName);
    if (!posix.contains(u'/'))
        return resolvePath(windowsDir() + u'/' + posix);
    return resolvePath(posix);
}

// One line of the file, classified.
struct Line {
    enum Kind { Other, Section, Key } kind = Other;
    QString name;   // section or key name, trimmed
    QString value;  // key value, trimmed
};

Line classify(const QString& text)
{
    const QString trimmed = trimBlanks(text);
    if (trimmed.startsWith(u';'))
        return {};
    if (trimmed.startsWith(u'[')) {
        const int close = trimmed.lastIndexOf(u']');
        if (close > 0)
            return {Line::Section, trimBlanks(trimmed.mid(1, close - 1)), {}};
    }
    const int equals = trimmed.indexOf(u'=');
    if (equals > 0) {
        const QString name = trimBlanks(trimmed.left(equals));
        if (!name.isEmpty())
            return {Line::Key, name, trimBlanks(trimmed.mid(equals + 1))};
    }
    return {};
}

// The lines of a profile file and the places of one section and key in it.
class Profile {
public:
    // Reads the file held; one that cannot be read reads as an empty one. False then.
    bool read(const LockedFile& file)
    {
        QByteArray bytes;
        if (!file.readAll(bytes))
            return false;
        parse(bytes);
        return true;
    }

    void parse(const QByteArray& bytes)
    {
        QString text = rt::fromCp1252(bytes);
        if (text.endsWith(u'\n'))
            text.chop(1);
        m_lines.clear();
        if (!bytes.isEmpty())
            m_lines = text.split(u'\n');
        for (QString& line : m_lines) {
            if (line.endsWith(u'\r'))
                line.chop(1);
        }
    }

    // Index of the first header of the section, or -1.
    int findSection(const QString& section) const
    {
        for (int i = 0; i < m_lines.size(); ++i) {
            const Line line = classify(m_lines[i]);
            if (line.kind == Line::Section && sameName(line.name, section))
                return i;
        }
        return -1;
    }

    // Index just past the last line of the section that starts at `header`.
    int sectionEnd(int header) const
    {
        int i = header + 1;
        while (i < m_lines.size() && classify(m_lines[i]).kind != Line::Section)
            ++i;
        return i;
    }

    // Indexes of the key's lines within the section, in file order.
    QList<int> findKey(int header, const QString& key) const
    {
        QList<int> found;
        const int end = sectionEnd(header);
        for (int i = header + 1; i < end; ++i) {
            const Line line = classify(m_lines[i]);
            if (line.kind == Line::Key && sameName(line.name, key))
                found.append(i);
        }
        return found;
    }

    QStringList& lines() { return m_lines; }
    void setLines(const QStringList& lines) { m_lines = lines; }

    bool save(const QString& path) const
    {
        if (QFileInfo::exists(path) && !QFileInfo(path).isWritable())
            return false;
        QString text;
        for (const QString& line : m_lines)
            text += line + QStringLiteral("\r\n");
        AtomicFile file(path);
        file.setInPlaceFallback(true);
        return file.open() && file.write(rt::toCp1252(text)) && file.commit();
    }

private:
    QStringList m_lines;
};

// The lines of the profile files read so far, each kept with the status of the file it
// was read from: a read finds the file as it was (same file, size and times) and takes
// them without reading it again, since every write of the file changes one of those. A
// file changed less than a second before it was read is read again next time: a write in
// the same tick of the file system's clock would leave its times as they were.
class ReadProfiles {
public:
    static ReadProfiles& instance()
    {
        static ReadProfiles profiles;
        return profiles;
    }

    // The file's lines, or False for a file that is missing or cannot be read.
    bool read(const QString& path, Profile& profile)
    {
        const std::lock_guard lock(m_mutex);
        struct stat now {};
        if (::stat(QFile::encodeName(path).constData(), &now) != 0) {
            m_read.remove(path);
            return false;
        }
        const auto known = m_read.constFind(path);
        if (known != m_read.cend() && sameStatus(known->status, now)) {
            profile.setLines(known->lines);
            return true;
        }
        m_read.remove(path);
        LockedFile file;
        if (!file.open(path, LockedFile::Mode::Shared))
            return false;
        // A failed read is not kept: the next one tries the file again.
        const bool leido = profile.read(file);
        struct stat held {};
        if (leido && file.status(held) && settled(held) && m_read.size() < MostFiles)
            m_read.insert(path, {held, profile.lines()});
        return true;
    }

    void forget(const QString& path)
    {
        const std::lock_guard lock(m_mutex);
        m_read.remove(path);
    }

private:
    static constexpr int MostFiles = 32;

    struct Read {
        struct stat status;
        QStringList lines;
    };

    static bool sameTime(const struct timespec& a, const struct timespec& b)
    {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    }
    static bool sameStatus(const struct stat& a, const struct stat& b)
    {
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
               sameTime(a.st_mtim, b.st_mtim) && sameTime(a.st_ctim, b.st_ctim);
    }
    static bool settled(const struct stat& info)
    {
        struct timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        return now.tv_sec - info.st_ctim.tv_sec >= 2 ||
               (now.tv_sec - info.st_ctim.tv_sec == 1 && now.tv_nsec >= info.st_ctim.tv_nsec);
    }

    std::mutex m_mutex;
    QHash<QString, Read> m_read;
};

QString unquoted(const QString& value)
{
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

bool hasLineBreak(const QString& text) { return text.contains(u'\r') || text.contains(u'\n'); }

}  // namespace

bool profileFileExists(const QString& fileName) { return QFileInfo::exists(profilePath(fileName)); }

int getPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                            QString& returned, int bufferSize, const QString& fileName)
{
    QString result = defaultValue;
    while (result.endsWith(u' '))
        result.chop(1);

    Profile profile;
    const QString wantedSection = trimBlanks(section);
    const QString wantedKey = trimBlanks(key);
    if (ReadProfiles::instance().read(profilePath(fileName), profile)) {
        const int header = profile.findSection(wantedSection);
        if (header >= 0) {
            const QList<int> keys = profile.findKey(header, wantedKey);
            if (!keys.isEmpty())
                result = unquoted(classify(profile.lines()[keys.front()]).value);
        }
    }
    returned = bufferSize > 0 ? result.left(bufferSize - 1) : QString();
    return static_cast<int>(returned.size());
}

QStringList getPrivateProfileKeyNames(const QString& section, const QString& fileName)
{
    QStringList names;
    Profile profile;
    if (!ReadProfiles::instance().read(profilePath(fileName), profile))
        return names;
    const int header = profile.findSection(trimBlanks(section));
    if (header < 0)
        return names;
    const int end = profile.sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        const Line line = classify(profile.lines()[i]);
        if (line.kind == Line::Key)
            names.append(line.name);
    }
    return names;
}

bool writePrivateProfileString(const QString& section, const QString& key, const std::optional<QString>& value,
                               const QString& fileName)
{
    const QString wantedSection = trimBlanks(section);
    const QString wantedKey = trimBlanks(key);
    if (wantedSection.isEmpty() || wantedKey.isEmpty() || hasLineBreak(wantedSection) || hasLineBreak(wantedKey) ||
        (value && hasLineBreak(*value)))
        return false;

    // The file is held from the read to the replace, so that writers of other keys
    // in other processes or threads wait instead of losing their changes.
    const QString path = profilePath(fileName);
    ReadProfiles::instance().forget(path);
    if (!value && !QFileInfo::exists(path))
        return true;
    LockedFile file;
    QByteArray bytes;
    if (!file.open(path, LockedFile::Mode::Exclusive, true) || !file.readAll(bytes))
        return false;
    Profile profile;
    profile.parse(bytes);
    QStringList& lines = profile.lines();
    const int header = profile.findSection(wantedSection);

    if (!value) {
        if (header < 0)
            return true;
        const QList<int> keys = profile.findKey(header, wantedKey);
        if (keys.isEmpty())
            return true;
        for (auto it = keys.crbegin(); it != keys.crend(); ++it)
            lines.removeAt(*it);
        return profile.save(path);
    }

    if (header < 0) {
        lines.append(QLatin1Char('[') + wantedSection + QLatin1Char(']'));
        lines.append(wantedKey + u'=' + *value);
        return profile.save(path);
    }
    const QList<int> keys = profile.findKey(header, wantedKey);
    if (!keys.isEmpty()) {
        const int at = keys.front();
        lines[at] = classify(lines[at]).name + u'=' + *value;
    } else {
        int last = profile.sectionEnd(header) - 1;
        while (last > header && trimBlanks(lines[last]).isEmpty())
            --last;
        lines.insert(last + 1, wantedKey + u'=' + *value);
    }
    return profile.save(path);
}

}  // namespace win
