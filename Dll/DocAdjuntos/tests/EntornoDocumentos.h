#pragma once
// A copy of the documents' database in a folder of its own, standing for the program
// folder, with the environment's managers opened on it as the session opens them
// (without the screen manager and the print processor, which the forms tests open).
#include "PRINCIPAL.h"
#include "SpecialFolders.h"
#include "clsGestorConexSQL.h"
#include "clsGestorMensajes.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsgestorObjetos.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class EntornoDocumentos : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_carpeta.isValid());
        ASSERT_TRUE(QDir(m_carpeta.path()).mkpath("_DA/_WMF"));
        ASSERT_TRUE(QFile::copy(DA07_MDB, m_carpeta.filePath("_DA/DA07.MDB")));
        QFile::setPermissions(m_carpeta.filePath("_DA/DA07.MDB"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qputenv(win::ProgramDirVariable, m_carpeta.path().toUtf8());
    }
    void TearDown() override
    {
        PRINCIPAL::TerminarSesion();
        qunsetenv(win::ProgramDirVariable);
    }
    // The storage, messages, objects and connections of the environment.
    void Abrir()
    {
        using namespace PRINCIPAL;
        goAlmacen = std::make_shared<clsInterfazAlmacDAO36>();
        ASSERT_TRUE(goAlmacen->booConectar(strBaseDatos(), false, false));
        goMensajes = std::make_shared<clsGestorMensajes>();
        ASSERT_TRUE(goMensajes->booInicializar(strBaseDatos(), "CON", "CON"));
        goObjetos = std::make_shared<clsgestorObjetos>();
        ASSERT_TRUE(goObjetos->booCargarGestorObjetos(goAlmacen->Dtb(), "OBJETOS"));
        goConexiones = std::make_shared<clsGestorConexSQL>();
        ASSERT_TRUE(goConexiones->booCargarConexiones(goAlmacen));
    }
    // A new record of the object, every property at its default.
    static rt::CollectionPtr Registro(const QString& p_strObjeto)
    {
        auto registro = rt::Collection::create();
        EXPECT_TRUE(PRINCIPAL::goObjetos->booCrearObjeto(p_strObjeto, registro));
        return registro;
    }
    static void Asignar(const rt::CollectionPtr& p_registro, const QString& p_strObjeto, const QString& p_strPropiedad,
                        const rt::Variant& p_valor)
    {
        ASSERT_TRUE(PRINCIPAL::goObjetos->AsignarValor(p_strObjeto, p_strPropiedad, p_valor, p_registro));
    }
    void Ejecutar(const QString& p_strSQL)
    {
        ASSERT_TRUE(PRINCIPAL::goAlmacen->booEjecutarSQL(p_strSQL, true, true)) << p_strSQL.toStdString();
    }

    QTemporaryDir m_carpeta;
    rt::ScopedMsgBoxRecorder m_cajas;
};
