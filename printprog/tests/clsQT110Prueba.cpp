/*
 * Prepares the state from which the clsQT110 tests start and gives them short ways to read and
 * change it. Cargar opens the database, loads the managers from it, hands them to the object under
 * test and finally creates the job data, which needs the object manager already loaded. The
 * managers are shared with that object, so parameters reloaded in the middle of a test reach it
 * too. Values are written to and read from one job data, and error records gather in one
 * collection until a test clears it.
 */
#include "clsQT110Prueba.h"

#include "clsDeclaracion110.h"
#include "daoEngine.h"
#include "rtCodePage.h"

#include <QFile>

void clsQT110Prueba::SetUp()
{
    Cargar();
}

// Builds all managers anew, so a test can call it again with a changed database. A failed
// assertion leaves this method alone and not its caller.
void clsQT110Prueba::Cargar(const dao::DatabasePtr& p_base)
{
    // The flags ask for shared, read-only access, so the tests leave the delivered database as it
    // is.
    base = p_base ? p_base : dao::Engine::instance().openDatabase(QStringLiteral(PROGRAM_DB), false, true);
    objetos = std::make_shared<clsgestorObjetos>();
    ficheros = std::make_shared<clsProcesadorFicheros>();
    pdf = std::make_shared<clsProcesadorFicheros>();
    mensajes = std::make_shared<KQM07_PrintParams::clsGestorMensajes>();
    parametros = std::make_shared<clsGestorParametros>();
    ASSERT_TRUE(objetos->booCargarGestorObjetos(base, "QT_OBJETOS"));
    ASSERT_TRUE(ficheros->booFormatos_Cargar(base, "QT_FORMATO_ENTRADA"));
    ASSERT_TRUE(pdf->booFormatos_Cargar(base, "QT_FORMATO_PDF"));
    ASSERT_TRUE(mensajes->booCargarMensajes(base, "QT_MENSAJES"));
    ASSERT_TRUE(parametros->booCargarConfiguracion(base, "QT_PARAMETROS"));
    // Comes after the configuration has been loaded, as the parameter file is read into that same
    // manager.
    Parametros();
    d.clsGestorObjetos = objetos;
    d.clsProcesadorFicheros = ficheros;
    d.clsProcesadorPDF = pdf;
    d.clsGestorMensajes = mensajes;
    d.clsGestorParametros = parametros;
    d.clsGestorErrores = std::make_shared<ClsGestorErrores>();
    d.setIntNumeroDeclaracionProceso(3);
    valores = Nueva();
}

dao::DatabasePtr clsQT110Prueba::CopiaConCambio(const QString& sql)
{
    const QString copia = dir.filePath("RALVOR07.MDB");
    // QFile::copy does not overwrite, so a copy from an earlier call has to go first.
    QFile::remove(copia);
    EXPECT_TRUE(QFile::copy(QStringLiteral(PROGRAM_DB), copia));
    // The copy takes over the rights of its source, which may be read-only, and the statement
    // needs to write.
    QFile(copia).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    {
        // The writing connection is closed before the copy is opened again for reading, so the
        // reader starts from the finished change.
        auto escritura = dao::Engine::instance().openDatabase(copia, false, false);
        escritura->execute(sql);
        escritura->close();
    }
    return dao::Engine::instance().openDatabase(copia, false, true);
}

void clsQT110Prueba::Parametros(const QStringList& extra)
{
    const QString fichero = dir.filePath("parametros.ini");
    QFile f(fichero);
    // Truncating means that a second call replaces the earlier extra lines and does not add to
    // them.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(rt::toCp1252("[Parametros]\r\nFICHERODATOS=x\r\nFICHEROERRORES=y\r\n" + extra.join("\r\n") + "\r\n"));
    f.close();
    bool aceptado = false;
    ASSERT_TRUE(parametros->booCargar_FicParametros(fichero, aceptado, false));
}

rt::CollectionPtr clsQT110Prueba::Nueva()
{
    auto col = rt::Collection::create();
    clsDeclaracion110 nueva;
    EXPECT_TRUE(nueva.booNuevo(*objetos, col));
    return col;
}

rt::CollectionPtr clsQT110Prueba::Registros(const QStringList& lineas)
{
    auto col = rt::Collection::create();
    for (const QString& l : lineas)
        col->add(l);
    return col;
}

rt::Variant clsQT110Prueba::Valor(const char* objeto, const char* propiedad) const
{
    const auto registro = valores->item(objeto).as<rt::Collection>();
    // A property that is not in the record gives an empty value, which the tests read as an empty
    // text.
    return registro->contains(propiedad) ? registro->item(propiedad) : rt::Variant();
}

void clsQT110Prueba::Asignar(const char* objeto, const char* propiedad, const rt::Variant& valor)
{
    ASSERT_TRUE(objetos->AsignarValor(objeto, propiedad, valor, valores->item(objeto).as<rt::Collection>()))
        << objeto << "." << propiedad;
}

std::vector<std::pair<QString, QString>> clsQT110Prueba::Errores() const
{
    std::vector<std::pair<QString, QString>> lista;
    for (int i = 1; i <= errores->count(); ++i) {
        const auto e = errores->item(i).as<rt::Collection>();
        // Code and type are joined, as in "110/GRV", so one comparison covers both.
        lista.emplace_back(e->item("CODIGO").toString() + "/" + e->item("TIPO").toString(),
                           e->item("DESCRIPCION").toString());
    }
    return lista;
}
