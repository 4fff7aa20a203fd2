#pragma once
#include <QString>
#include <memory>

// The FTP client in place of the Internet Transfer control: the server's address, user
// and password are set first; each operation is started with `execute` and runs while
// the caller polls `stillExecuting` (no thread: the caller pumps its messages between
// polls); the outcome is then read from `responseCode` (0: no error) and `responseInfo`.
//
// Operations: "CD <server path>" (a path of "\"-separated folders, taken below the
// folder the server logs the user into), "GET <file name> <local path>" (a file of the
// current server folder written to the local path: into a temporary file beside it that
// replaces the target only once the whole file has arrived), "CLOSE". The credentials
// never appear in a URL or in a response text.
namespace ftp {

class Client {
public:
    Client();
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // "ftp://host" or "ftp://host:port"; a new address forgets the current folder.
    void setUrl(const QString& url);
    QString url() const;
    void setUserName(const QString& userName);
    void setPassword(const QString& password);

    // Starts an operation; an operation text of another form raises rt::Error 5, one
    // started while another runs raises rt::Error 5 too.
    void execute(const QString& operation);
    // Advances the running operation; True while it has not ended.
    bool stillExecuting();
    // Abandons the running operation (a download in progress leaves no file behind).
    void cancel();
    int responseCode() const;
    QString responseInfo() const;
    // The current server folder, as "/"-separated folders ("" at the login folder).
    QString currentFolder() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace ftp
