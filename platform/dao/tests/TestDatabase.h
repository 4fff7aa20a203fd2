#pragma once
#include "daoEngine.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A temporary folder with database files made from SQL text.
class TestDatabase : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QString create(const QString& name, const QString& sql)
    {
        const QString file = path(name);
        dao::Engine::instance().createDatabase(file, sql);
        return file;
    }

    QTemporaryDir m_dir;
};

// Expects `statement` to raise the engine error `number`.
#define EXPECT_DAO_ERROR(statement, expected)                        \
    try {                                                            \
        statement;                                                   \
        ADD_FAILURE() << "no error raised, expected " << (expected); \
    } catch (const rt::Error& error_) {                              \
        EXPECT_EQ(error_.number(), (expected)) << error_.what();     \
    }
