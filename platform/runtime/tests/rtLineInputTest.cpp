/*
 * Checks the reader that splits a device into text lines, and the guard that shows an hourglass
 * while it lives.
 */
#include "rtLineInput.h"
#include "rtMousePointer.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

QStringList lines(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    rt::LineInput input(buffer);
    QStringList result;
    QString line;
    while (input.next(line))
        result << line;
    return result;
}

TEST(LineInput, LinesEndAtCrOrCrLf)
{
    // A CR ends a line and takes a following LF with it, while an LF alone is ordinary text. A
    // last line without an ending is still given, but an ending at the close of the data starts no
    // further empty line.
    struct Case {
        const char* name;
        QByteArray data;
        QStringList expected;
    } cases[] = {
        {"empty", "", {}},
        {"crlf", "a\r\nb\r\n", {"a", "b"}},
        {"cr alone", "a\rb", {"a", "b"}},
        {"bare lf stays", "a\nb\r\n", {"a\nb"}},
        {"blank lines", "\r\n\r\nx", {"", "", "x"}},
        {"cp1252", "\x80\xf1\r\n", {QString::fromUtf8("€ñ")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lines(c.data), c.expected) << c.name;
}

TEST(LineInput, LinesAcrossTheReadChunks)
{
    const QByteArray longLine(70000, 'x');
    EXPECT_EQ(lines(longLine + "\r\nend"), QStringList({QString(longLine), "end"}));
    // CR at the end of one chunk, LF at the start of the next.
    const QByteArray first(65535, 'y');
    // If the LF were not tied to the CR before it, it would turn up at the head of the second
    // line.
    EXPECT_EQ(lines(first + "\r\nz"), QStringList({QString(first), "z"}));
}

TEST(MousePointer, HourglassPutsBackTheShapeItFound)
{
    std::vector<int> shown;
    rt::setMousePointerBackend([&](int shape) { shown.push_back(shape); });
    rt::setMousePointer(rt::vbDefault);
    {
        rt::ScopedHourglass hourglass;
        EXPECT_EQ(rt::mousePointer(), rt::vbHourglass);
    }
    EXPECT_EQ(rt::mousePointer(), rt::vbDefault);
    // The backend refers to the local vector, so it is taken away before the vector goes.
    rt::setMousePointerBackend({});
    EXPECT_EQ(shown, std::vector<int>({rt::vbDefault, rt::vbHourglass, rt::vbDefault}));
}

}  // namespace
