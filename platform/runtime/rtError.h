#pragma once
#include <QString>
#include <exception>

namespace rt {

// The run-time error of the original language: a number and a description.
// Thrown inside components, caught by every public operation.
class Error : public std::exception {
public:
    explicit Error(int number, QString description = {});
    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    int m_number;
    QString m_description;
    QByteArray m_utf8;
};

// Spanish description of a run-time error number; "" for numbers without one.
QString errorText(int number);

[[noreturn]] void raise(int number, const QString& description = {});

// Error numbers the system tests by value.
namespace err {
constexpr int InvalidCall = 5;        // argument or call not valid
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int SubscriptOutOfRange = 9;
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int BadFileName = 52;
constexpr int FileNotFound = 53;
constexpr int FileAlreadyOpen = 55;
constexpr int DeviceIO = 57;
constexpr int FileExists = 58;
constexpr int BadRecordNumber = 63;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int ObjectNotSet = 91;
constexpr int InvalidPattern = 93;
constexpr int InvalidNull = 94;
constexpr int ObjectRequired = 424;
constexpr int DuplicateKey = 457;
}  // namespace err

}  // namespace rt
