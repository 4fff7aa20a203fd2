/*
 * Loads small delimited text files through colCargarFicheroGenerico and checks the nested
 * collections it returns. Without a group the result holds records and each record holds fields;
 * with a group there is one more level between them. The fixture writes the text to a new file,
 * loads it, and gathers the error texts in m_errors, which keeps growing until a test clears it.
 * Failed loads return null and leave one text there, while a repeated header column is reported
 * without stopping the load.
 */
#include "ZRG_FIC_FicheroGenerico.h"

#include "rtCodePage.h"
#include "rtMsgBox.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace ZRG_FIC;

namespace {

QStringList texts(const rt::Collection& list)
{
    QStringList result;
    for (const rt::Variant& item : list)
        result << item.toString();
    return result;
}

// Positions start at 1, and an item added without a key reads as an empty string.
QStringList keys(const rt::Collection& list)
{
    QStringList result;
    for (int i = 1; i <= list.count(); ++i)
        result << list.keyAt(i);
    return result;
}

rt::CollectionPtr row(const rt::Collection& list, int position) { return list.item(position).as<rt::Collection>(); }

class FicheroGenericoTest : public ::testing::Test {
protected:
    // Each call takes a new number, so one test can load several files. The text is stored as code
    // page 1252, which lets the ñ below check the decoding too.
    QString file(const QString& text)
    {
        const QString path = m_dir.filePath(QStringLiteral("tabla%1.txt").arg(++m_files));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(rt::toCp1252(text));
        return path;
    }

    rt::CollectionPtr load(const QString& text, const QString& group, bool header, const QString& key = {},
                           bool zeroKey = false, const QString& filter = {}, const QString& value = {})
    {
        return colCargarFicheroGenerico(file(text), ";", group, header, key, zeroKey, filter, value, m_errors);
    }

    QTemporaryDir m_dir;
    int m_files = 0;
    rt::Collection m_errors;
};

TEST_F(FicheroGenericoTest, HeaderRowsAreKeyedByColumnName)
{
    rt::ScopedMsgBoxRecorder boxes;
    // A header with no rows is a successful load: an empty collection, not null.
    const auto only = load("\r\nA;B;C\r\n", "", true);
    ASSERT_TRUE(only);
    EXPECT_EQ(only->count(), 0);

    // Empty lines are skipped before and after the header, and header names are trimmed. "1;2" is
    // filled up to the three columns with an empty field, and "1;2;3;4" loses its fourth.
    const auto rows = load("\r\n\r\n a ; B;C\r\n1;2\r\n\r\n1;2;3;4\r\n   \r\nñ;x|y;\"q\"\r\n\r\n", "", true);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->count(), 4);
    EXPECT_EQ(keys(*row(*rows, 1)), (QStringList{"a", "B", "C"}));
    EXPECT_EQ(texts(*row(*rows, 1)), (QStringList{"1", "2", ""}));
    EXPECT_EQ(texts(*row(*rows, 2)), (QStringList{"1", "2", "3"}));
    // A line of spaces is not an empty line: it counts as a record whose fields are all empty.
    EXPECT_EQ(texts(*row(*rows, 3)), (QStringList{"", "", ""}));
    // Columns are found whatever the case: the header says "a" and "B", the lookups "A" and "b".
    EXPECT_EQ(row(*rows, 4)->item("A").toString(), "ñ");
    EXPECT_EQ(row(*rows, 4)->item("b").toString(), "x|y");
    EXPECT_EQ(row(*rows, 4)->item("C").toString(), "\"q\"");
    EXPECT_EQ(m_errors.count(), 0);
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(FicheroGenericoTest, WithoutHeaderFieldsArePositionalAndTheSeparatorDefaults)
{
    // An empty separator means "|". The fields are trimmed and carry no keys, as there is no
    // header to name them.
    const auto rows = colCargarFicheroGenerico(file("a|b| c \r\nd\r\n"), "", "", false, "", false, "", "", m_errors);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->count(), 2);
    EXPECT_EQ(texts(*row(*rows, 1)), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(keys(*row(*rows, 1)), (QStringList{"", "", ""}));
    // No header sets a width here, so a short record stays short.
    EXPECT_EQ(texts(*row(*rows, 2)), QStringList{"d"});
}

TEST_F(FicheroGenericoTest, FilterAndRowKeys)
{
    // The filter ignores case and outer spaces on both sides, so "X", "x" and " x " stay and "y"
    // goes.
    const auto filtered = load("ID;V\r\nX;1\r\nx;2\r\n x ;3\r\ny;4\r\n", "", true, "", false, "id", " x ");
    ASSERT_TRUE(filtered);
    EXPECT_EQ(filtered->count(), 3);

    // A row key is "K_" plus the value in upper case. It is compared as text, so 007 and 7 do not
    // clash.
    const auto keyed = load("K;V\r\n007;a\r\n7;b\r\n0;c\r\nabc;d\r\n", "", true, "k");
    ASSERT_TRUE(keyed);
    EXPECT_EQ(keys(*keyed), (QStringList{"K_007", "K_7", "K_0", "K_ABC"}));
    // With zeroKey set, the rows holding 0 and abc go in without a key, and several such rows can
    // stand side by side.
    const auto zero = load("K;V\r\n007;a\r\n7;b\r\n0;c\r\nabc;d\r\n", "", true, "K", true);
    ASSERT_TRUE(zero);
    EXPECT_EQ(keys(*zero), (QStringList{"K_007", "K_7", "", ""}));
    EXPECT_EQ(m_errors.count(), 0);

    // A repeated row key fails the whole load; the rows read before it are not returned.
    EXPECT_FALSE(load("K;V\r\n7;a\r\n7;b\r\n", "", true, "K"));
    ASSERT_EQ(m_errors.count(), 1);
    EXPECT_EQ(m_errors.item(1).toString(),
              "Error de ejecución: colCargarFicheroGenerico: Esta clave ya está asociada con un elemento de esta colección");
}

TEST_F(FicheroGenericoTest, GroupsMustStandTogether)
{
    // "a" and "A" fall into the same group K_A. Reading goes group, record, field, hence the two
    // nested row calls below.
    const auto groups = load("G;V\r\na;1\r\nA;2\r\nb;3\r\n", "g", true);
    ASSERT_TRUE(groups);
    EXPECT_EQ(keys(*groups), (QStringList{"K_A", "K_B"}));
    EXPECT_EQ(row(*groups, 1)->count(), 2);
    EXPECT_EQ(row(*groups, 2)->count(), 1);
    EXPECT_EQ(row(*row(*groups, 1), 2)->item("V").toString(), "2");

    // Group a comes back after b has begun, so the file is refused instead of the row being added
    // to the first group.
    EXPECT_FALSE(load("G;V\r\na;1\r\nb;2\r\na;3\r\n", "G", true));
    EXPECT_EQ(m_errors.count(), 1);

    // Without a header the group is given as a field number counted from 1: field 2 holds x, x, y
    // and makes two groups.
    const auto byNumber = load("1;x\r\n2;x\r\n3;y\r\n", "2", false);
    ASSERT_TRUE(byNumber);
    EXPECT_EQ(keys(*byNumber), (QStringList{"K_X", "K_Y"}));
    // Still the one error of the failed load above, as m_errors was not cleared.
    EXPECT_EQ(m_errors.count(), 1);
}

TEST_F(FicheroGenericoTest, FailuresGiveNothing)
{
    struct Case {
        const char* name;
        QString text, group;
        bool header;
        QString key, filter;
    };
    const Case cases[] = {
        {"key column without header", "1;x\r\n", "", false, "K", ""},
        {"filter column without header", "1;x\r\n", "", false, "", "ID"},
        {"a column the header lacks", "A;B\r\n1;2\r\n", "", true, "C", ""},
        {"a group number outside the record", "1;x\r\n", "3", false, "", ""},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the count and item 1 belong to this case alone.
        m_errors.clear();
        EXPECT_FALSE(load(c.text, c.group, c.header, c.key, false, c.filter, "v")) << c.name;
        ASSERT_EQ(m_errors.count(), 1) << c.name;
        EXPECT_TRUE(m_errors.item(1).toString().startsWith("Error de ejecución: colCargarFicheroGenerico: ")) << c.name;
    }

    m_errors.clear();
    const QString missing = m_dir.filePath("falta.txt");
    EXPECT_FALSE(colCargarFicheroGenerico(missing, ";", "", true, "", false, "", "", m_errors));
    // A missing file has its own message, without the "Error de ejecución" prefix of the cases
    // above.
    EXPECT_EQ(texts(m_errors), QStringList{"colCargarFicheroGenerico: No se encuentra el archivo '" + missing + "'."});
}

TEST_F(FicheroGenericoTest, UnreadableFileGivesTheRunTimeErrorText)
{
    // Permission bits do not stop the super-user, so the load would succeed and the test would
    // fail.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the super-user reads every file";
    const QString path = file("A\r\n1\r\n");
    // The file exists but cannot be opened for reading, which leads to another error than a
    // missing file.
    QFile::setPermissions(path, QFile::WriteOwner);
    EXPECT_FALSE(colCargarFicheroGenerico(path, ";", "", true, "", false, "", "", m_errors));
    EXPECT_EQ(texts(m_errors),
              QStringList{"Error de ejecución: colCargarFicheroGenerico: Error de acceso a la ruta o el archivo"});
}

TEST_F(FicheroGenericoTest, DuplicateHeaderColumnsAreReportedButTheLoadGoesOn)
{
    // "A" and "a" are the same key, so the first column stays and the value 3 of the second is
    // dropped.
    const auto rows = load("A;B;a\r\n1;2;3\r\n", "", true);
    ASSERT_TRUE(rows);
    EXPECT_EQ(keys(*row(*rows, 1)), (QStringList{"A", "B"}));
    EXPECT_EQ(texts(*row(*rows, 1)), (QStringList{"1", "2"}));
    ASSERT_EQ(m_errors.count(), 1);
    EXPECT_TRUE(m_errors.item(1).toString().startsWith("Error de ejecución: IndexarValores: "));
}

}  // namespace
