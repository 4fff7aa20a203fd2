/*
 * Runs FTP requests given as text commands, one at a time, over libcurl's multi interface. execute
 * parses CD, GET or CLOSE, and start hands the first two to libcurl; the transfer then advances
 * only while the caller keeps calling stillExecuting, which ends it through finish. finish, which
 * cancel uses too, settles the result code, its text, the downloaded file and the current folder.
 * Later requests build their address from that folder.
 */
#include "FtpClient.h"

#include "rtError.h"

#include <QByteArray>
#include <QSaveFile>
#include <QStringList>
#include <QUrl>
#include <curl/curl.h>

namespace ftp {

namespace {

// libcurl is initialised once for the process.
void initialiseCurl()
{
    // The outcome is kept, so after a failed start every later call raises again without another
    // attempt.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised)
        rt::raise(rt::err::InvalidCall, QStringLiteral("No se pudo iniciar el cliente FTP."));
}

// The folders of a "\" or "/" separated server path, empty parts dropped.
QStringList folders(const QString& path)
{
    QString p = path;
    p.replace(u'\\', u'/');
    return p.split(u'/', Qt::SkipEmptyParts);
}

// Each part is encoded on its own so that the separators stay plain: {"a b", "c"} gives
// "/a%20b/c", and an empty list gives an empty text.
QString encoded(const QStringList& parts)
{
    QString text;
    for (const QString& part : parts)
        text += u'/' + QString::fromLatin1(QUrl::toPercentEncoding(part));
    return text;
}

// Returning fewer bytes than were handed over makes libcurl abort the transfer with a write error.
size_t writeToFile(char* data, size_t size, size_t count, void* target)
{
    auto* file = static_cast<QSaveFile*>(target);
    return file->write(data, static_cast<qint64>(size * count)) == static_cast<qint64>(size * count) ? size * count : 0;
}

size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

}  // namespace

struct Client::Impl {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    bool running = false;
    QString url;
    QByteArray user, password, requestUrl;
    QStringList current, pending;
    std::unique_ptr<QSaveFile> download;
    int code = 0;
    QString info;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // Ends the running request, whether it completed, failed or was cancelled; the handle must
    // leave the multi handle before start can reset and add it again.
    void finish(CURLcode result)
    {
        curl_multi_remove_handle(multi, easy);
        running = false;
        code = result;
        info = result == CURLE_OK ? QString()
                                  : (errorBuffer[0] ? QString::fromUtf8(errorBuffer)
                                                    : QString::fromUtf8(curl_easy_strerror(result)));
        if (download) {
            if (result != CURLE_OK || !download->commit()) {
                // After cancelWriting, commit discards the temporary file and leaves an earlier
                // target as it was.
                download->cancelWriting();
                download->commit();
                if (result == CURLE_OK) {
                    code = CURLE_WRITE_ERROR;
                    info = download->errorString();
                }
            }
            download.reset();
        }
        // A failed CD thus keeps the old folder; a GET has the current one as its pending path.
        if (result == CURLE_OK)
            current = pending;
    }

    void start(const QStringList& path, const QString& file, bool body)
    {
        // The reset clears all options, so each request sets them afresh, but it keeps open
        // connections for reuse.
        curl_easy_reset(easy);
        errorBuffer[0] = 0;
        requestUrl = (url + encoded(path) + u'/' + (file.isEmpty() ? QString() : QString::fromLatin1(QUrl::toPercentEncoding(file))))
                         .toUtf8();
        curl_easy_setopt(easy, CURLOPT_URL, requestUrl.constData());
        curl_easy_setopt(easy, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, password.constData());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
        curl_easy_setopt(easy, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 300L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        if (body) {
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeToFile);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, download.get());
        } else {
            // With no file name the address ends in "/", so the request only enters the folder,
            // which tests that it exists.
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, discard);
        }
        pending = path;
        code = 0;
        info.clear();
        curl_multi_add_handle(multi, easy);
        running = true;
    }
};

Client::Client() : m(std::make_unique<Impl>())
{
    initialiseCurl();
    m->multi = curl_multi_init();
    m->easy = curl_easy_init();
}

Client::~Client()
{
    // A handle still in use has to be taken out of the multi handle before either is cleaned up.
    cancel();
    curl_easy_cleanup(m->easy);
    curl_multi_cleanup(m->multi);
}

void Client::setUrl(const QString& url)
{
    m->url = url.trimmed();
    while (m->url.endsWith(u'/'))
        m->url.chop(1);
    // The folder belonged to the previous address.
    m->current.clear();
}

QString Client::url() const { return m->url; }
void Client::setUserName(const QString& userName) { m->user = userName.toUtf8(); }
void Client::setPassword(const QString& password) { m->password = password.toUtf8(); }

void Client::execute(const QString& operation)
{
    if (m->running)
        rt::raise(rt::err::InvalidCall, QStringLiteral("Aún se está ejecutando la petición anterior."));
    const QString text = operation.trimmed();
    const QString verb = text.section(u' ', 0, 0).toUpper();
    const QString rest = text.section(u' ', 1).trimmed();
    if (verb == u"CLOSE" && rest.isEmpty()) {
        m->current.clear();
        m->code = 0;
        m->info.clear();
        return;
    }
    if (!m->url.startsWith(QStringLiteral("ftp://"), Qt::CaseInsensitive) || m->url.size() <= 6)
        rt::raise(rt::err::InvalidCall, QStringLiteral("La dirección del servidor FTP no es válida."));
    if (verb == u"CD" && !rest.isEmpty()) {
        // A leading separator starts from the root: with current folder "a", "CD b" asks for /a/b/
        // and "CD \b" for /b/.
        QStringList path = rest.startsWith(u'\\') || rest.startsWith(u'/') ? QStringList() : m->current;
        path += folders(rest);
        m->start(path, {}, false);
        return;
    }
    if (verb == u"GET") {
        // The first space ends the server's file name, so the local path may itself contain
        // spaces.
        const QString file = rest.section(u' ', 0, 0);
        const QString local = rest.section(u' ', 1).trimmed();
        if (!file.isEmpty() && !local.isEmpty()) {
            m->download = std::make_unique<QSaveFile>(local);
            if (!m->download->open(QIODevice::WriteOnly)) {
                // A local file that cannot be opened is reported through the result code, not
                // raised, and no request starts.
                m->code = CURLE_WRITE_ERROR;
                m->info = m->download->errorString();
                m->download.reset();
                return;
            }
            m->start(m->current, file, true);
            return;
        }
    }
    rt::raise(rt::err::InvalidCall, QStringLiteral("Operación FTP no válida: ") + verb);
}

bool Client::stillExecuting()
{
    if (!m->running)
        return false;
    int active = 0;
    curl_multi_perform(m->multi, &active);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(m->multi, &queued)) {
        // The result is passed by value because removing the handle in finish invalidates the
        // message.
        if (message->msg == CURLMSG_DONE && message->easy_handle == m->easy)
            m->finish(message->data.result);
    }
    // Waits up to 20 ms for network activity, so that a caller polling in a loop does not spin.
    if (m->running)
        curl_multi_wait(m->multi, nullptr, 0, 20, nullptr);
    return m->running;
}

void Client::cancel()
{
    if (!m->running)
        return;
    m->finish(CURLE_ABORTED_BY_CALLBACK);
}

int Client::responseCode() const { return m->code; }
QString Client::responseInfo() const { return m->info; }
QString Client::currentFolder() const { return m->current.join(u'/'); }

}  // namespace ftp
