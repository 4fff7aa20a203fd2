/*
 * Sets up a clsGesDocZRA with a test database, host, definition library and program folder, and
 * supplies helpers that build its input and read back its output. A test joins the record
 * constants into a document or wraps bytes as a package file, passes them to the manager, then
 * reads the files or reports it wrote. The program folder is given through an environment
 * variable, so it holds for the whole process and is removed again after each test.
 */
#pragma once
// A package manager over a test database, a test host and a definition library holding
// the background of the page "HOJA1" of document DA07, version V0100.
#include "B_FUN_IMAGEN_Informe.h"
#include "CarpetaWindowsPrueba.h"
#include "FormatoZraPrueba.h"
#include "HostZraPrueba.h"
#include "SpecialFolders.h"
#include "TemporalPrueba.h"
#include "clsB64.h"
#include "clsDocZRA.h"
#include "clsFTP.h"
#include "clsFicIMP.h"
#include "clsGesDocZRA.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The code is in lower case while the library folder is DA07, so looking up a background depends
// on the change to upper case.
inline const char* const REG_DOC = "DOC: CODIGO_APLICACION='da07' VERSION_APLICACION='V0100' VERSION_LIBRERIA='1.0.0' "
                                   "TIPO_EJEMPLAR='' REFERENCIA='' FECHA='' HORA=''";
// The background is a full Windows path here and a bare file name in the second page, so both
// forms are covered.
inline const char* const REG_PAG1 = "PAG: COD_PAGINA='HOJA1' PREIMPRESO_WMF='C:\\WMF\\HOJA1.WMF' NUM_CAMPOS='1' "
                                    "NUM_HOJA='1' DESCRIPCION='Hoja 1' GRUPO='' ID_CONTENIDO='' ORIENTACION='' ESPECIAL=''";
inline const char* const REG_PAG2 = "PAG: COD_PAGINA='HOJA2' PREIMPRESO_WMF='HOJA2.WMF' NUM_CAMPOS='0' NUM_HOJA='2' "
                                    "DESCRIPCION='Hoja 2' GRUPO='' ID_CONTENIDO='' ORIENTACION='H' ESPECIAL=''";
// The single value that REG_PAG1 declares, so it belongs directly after that record.
inline const char* const REG_CAM = "CAM: PX='100' PY='200' VALOR='12345678Z' TIPO='TXT'";

// The manager is declared after the host and the folders, so it is destroyed before them.
class PaqueteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv(win::ProgramDirVariable, QFile::encodeName(programa.path()));
        gesDoc.setObjDTB(dtbFormatoZra(dir.filePath("F.MDB")));
        gesDoc.setObjInterfaz(host);
        gesDoc.setStrBiblioteca(biblioteca());
        auto ftp = std::make_shared<clsFTP>();
        // Points the transfer object at the local machine, so that a test does not depend on an
        // outside server.
        ftp->setStrURL("127.0.0.1:1");
        gesDoc.setObjFTP(ftp);
        escribir(biblioteca() + "/DA07/V0100/HOJA1.WMF", "<svg>hoja 1</svg>");
        escribir(biblioteca() + "/DA07/V0100/HOJA2.WMF", "<svg>hoja 2</svg>");
    }
    void TearDown() override
    {
        // The log switch is not part of the fixture's objects, so it is turned off here to keep it
        // from staying on for the next test.
        B_FUN_IMAGEN::EstablecerLogActivo(false);
        qunsetenv(win::ProgramDirVariable);
    }
    QString biblioteca() const { return dir.filePath("BIBLIOTECA"); }
    static void escribir(const QString& ruta, const QByteArray& datos)
    {
        QDir().mkpath(QFileInfo(ruta).path());
        QFile f(ruta);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(datos);
    }
    // A missing file gives a marker text, which keeps it apart from an empty file.
    static QByteArray leer(const QString& ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sin fichero>");
    }
    static clsDocZRAPtr documento(const QStringList& registros, const rt::CollectionPtr& variables = nullptr)
    {
        auto doc = std::make_shared<clsDocZRA>();
        // Variables are set before the first record is added; without them the document keeps what
        // it was constructed with.
        if (variables)
            doc->setColVariablesInternet(variables);
        for (const QString& r : registros)
            doc->booAgregarRegistroImpresion(r);
        return doc;
    }
    // Builds a collection keyed by name, whose items are collections holding NOMBRE and VALOR.
    static rt::CollectionPtr variables(std::initializer_list<std::pair<const char*, const char*>> pares)
    {
        auto col = rt::Collection::create();
        for (const auto& [nombre, valor] : pares) {
            auto v = rt::Collection::create();
            v->add(QString::fromUtf8(nombre), "NOMBRE");
            v->add(QString::fromUtf8(valor), "VALOR");
            col->add(v, QString::fromUtf8(nombre));
        }
        return col;
    }
    // A package file around the inner bytes: Base64 in the library's alphabet, archived.
    static void paquete(const QString& ruta, const QByteArray& interior)
    {
        HostZraPrueba::escribirArchivo(ruta, {{"INTERIOR.TXT", HostZraPrueba::b64(interior)}});
    }
    // The text of a report file of the library's folder.
    QString informeGrabado(const char* nombre) const
    {
        const QString claro = dir.filePath("informe.txt");
        clsB64 codec;
        codec.booInicializarModoNorvel();
        // An existing but empty report gives an empty string without decoding. For a missing one
        // leer returns its marker, so the function goes on to the decoding expectation.
        if (leer(QDir(programa.path()).filePath(QString::fromLatin1(nombre) + ".LOG")).isEmpty())
            return {};
        // Decodes into a plain file in the test's own directory, then reads that as code page
        // 1252. EXPECT is used because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(codec.booDecodificarFichero(QDir(programa.path()).filePath(QString::fromLatin1(nombre) + ".LOG"), claro));
        return rt::fromCp1252(leer(claro));
    }
    CarpetaWindowsPrueba windows;
    TemporalPrueba temporal;
    QTemporaryDir dir, programa;
    std::shared_ptr<HostZraPrueba> host = std::make_shared<HostZraPrueba>();
    clsGesDocZRA gesDoc;
    rt::ScopedMsgBoxRecorder boxes;
};
