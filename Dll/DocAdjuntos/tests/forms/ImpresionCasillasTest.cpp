// Every box of the documents' dialogs filled with a value of its own, stored through the
// document's connections and printed from its window on the virtual printer "PDF": each
// value comes out on the first page beside its caption, in Spanish and in Basque.
#include "F_RECTIF.h"
#include "F_RECURSO.h"
#include "F_REQUER.h"
#include "ImpresionPrueba.h"
#include "TestApplication.h"
#include "clsRectificacion.h"
#include "clsRecurso.h"
#include "clsRequerimiento.h"

#include <functional>
#include <set>

namespace {

using namespace PRINCIPAL;
using namespace ImpresionPrueba;

// One box: its property (without the object's prefix), the value stored, its caption and,
// when it does not print as stored, what prints, in Spanish and in Basque. A long text
// prints in its list, on the line under its caption.
struct Casilla {
    // The name lacks the document's prefix: "NUM_REQ" becomes "CONT_NUM_REQ" when it is stored or
    // looked up.
    QString propiedad;
    QString valor;
    QString etiquetas[2];
    QString impresos[2] = {};
    bool booLista = false;
    // An empty printed form means that the value prints as stored. "1234.56" needs one, because it
    // comes out as "1.234,56".
    QString strImpreso(int i) const { return impresos[i].isEmpty() ? valor : impresos[i]; }
    QRegularExpression Junto(int i) const
    {
        // Caption and value are escaped because they hold characters such as "." that mean
        // something in a pattern. On one line, at least one space must part them; in a list, a
        // line break must follow the caption. The space or line break required after the value
        // stops a longer one from passing: "E1" does not match "E12".
        return QRegularExpression(QRegularExpression::escape(etiquetas[i]) + (booLista ? " *\\n[ \\n]*" : " +") +
                                  QRegularExpression::escape(strImpreso(i)) + "( |\\n)");
    }
};

// The persons dialog's boxes of one person ("CON_", "REC_" or "REP_"), numbered n.
std::vector<Casilla> Persona(const QString& p_strPersona, int n)
{
    // n must be a single digit: 1 gives a nine-character NIF "111111111" and the five-character
    // postcode "48001". Two persons on a page share their captions, so only different numbers tell
    // their boxes apart.
    const QString k = QString::number(n);
    const auto c = [&](const char* p_strCampo, const QString& p_strValor, const char* p_strCas, const char* p_strEus) {
        return Casilla{p_strPersona + p_strCampo, p_strValor, {QString::fromUtf8(p_strCas), QString::fromUtf8(p_strEus)}};
    };
    return {c("NIF", k.repeated(9), "NIF", "IFZ"),
            c("NOM", "Nombre Persona " + k, "Apellidos y nombre", "Abizenak eta izena"),
            c("VIA", "Domicilio " + k, "Domicilio fiscal", "Zerga-egoitza"),
            c("NUM", "N-" + k, "Nº portal", "Atari zk."),
            c("ESC", "E" + k, "Escalera", "Eskailera"),
            c("PISO", "P" + k, "Piso", "Solairua"),
            c("PTA", "T" + k, "Puerta", "Atea"),
            c("CPO", "4800" + k, "Cód. postal", "Posta-kodea"),
            c("MUN", "Municipio " + k, "Municipio", "Udalerria"),
            c("PRO", "Provincia " + k, "Provincia", "Probintzia"),
            c("TEL", "94400000" + k, "Teléfono", "Telefonoa"),
            c("EMAIL", "persona" + k + "@correo.eus", "E-mail", "Helbide elektronikoa")};
}

Casilla C(const char* p_strPropiedad, const char* p_strValor, const char* p_strCas, const char* p_strEus,
          const char* p_strImpresoCas = "", const char* p_strImpresoEus = "")
{
    // Texts are read as UTF-8 because they carry accents. Omitted printed forms become empty
    // strings, which makes strImpreso fall back to the stored value.
    return {QString::fromLatin1(p_strPropiedad), QString::fromUtf8(p_strValor),
            {QString::fromUtf8(p_strCas), QString::fromUtf8(p_strEus)},
            {QString::fromUtf8(p_strImpresoCas), QString::fromUtf8(p_strImpresoEus)}};
}

// The allegations' and the documentation's texts, which print in upper case without accents.
std::vector<Casilla> Textos(const char* p_strAlegaciones, const char* p_strDocumentacion, const char* p_strImpresoAleg,
                            const char* p_strImpresoDoc)
{
    // The same printed text is given for both languages, since only the caption is translated and
    // not what the user wrote.
    Casilla alegaciones = C(p_strAlegaciones, "Alegación primera del documento", "Alegaciones", "Alegazioak",
                            p_strImpresoAleg, p_strImpresoAleg);
    Casilla documentacion = C(p_strDocumentacion, "Copia del justificante", "Documentación que se aporta",
                              "Aurkezten den dokumentazioa", p_strImpresoDoc, p_strImpresoDoc);
    // Both texts print under their captions, so without this flag the pattern would look for them
    // on the caption's own line.
    alegaciones.booLista = documentacion.booLista = true;
    return {alegaciones, documentacion};
}

// The header's boxes of each document: organ, concept, year and period.
std::vector<Casilla> Cabecera()
{
    return {C("ORGANO", "Dirección de Hacienda", "Órgano", "Organoa"),
            C("CONC_IMP", "Modelo 110 retenciones", "Concepto impositivo", "Zerga-kontzeptua"),
            C("EJERCICIO", "2007", "Ejercicio", "Ekitaldia"),
            C("PERIODO", "3", "Período", "Aldia", "Segundo trimestre", "Bigarren hiruhilekoa")};
}

// One row of the test's table: the values to store, the names they are stored under and the means
// to build the document and its window. A new kind of document is added as another row, with no
// change to the test body.
struct Documento {
    const char* codigo;
    QString objeto;
    QString prefijo;
    QStringList pantallas;  // the dialogs whose bound boxes the table must hold
    std::vector<Casilla> casillas;
    // These names already carry the prefix, unlike those in casillas. They are listed so that the
    // check on the bound boxes finds them, and they are not looked for on the page.
    std::vector<std::pair<const char*, const char*>> otros;  // stored, printing nothing (unticked boxes)
    // Factories rather than objects, because each language gets a new document and a new window,
    // built once its session is open.
    std::function<std::unique_ptr<clsDocumentoAdjunto>()> crearDocumento;
    std::function<std::unique_ptr<VentanaDocumento>()> crearVentana;
};

// Joins the groups in the order given. The elements of an initializer list are const, so the boxes
// are copied, not moved.
template <class T>
std::vector<T> Juntar(std::initializer_list<std::vector<T>> p_Partes)
{
    std::vector<T> todo;
    for (const auto& parte : p_Partes)
        todo.insert(todo.end(), parte.begin(), parte.end());
    return todo;
}

std::vector<Documento> Documentos()
{
    const auto textos = [](const char* p_strAlegaciones, const char* p_strDocumentacion) {
        return Textos(p_strAlegaciones, p_strDocumentacion, "ALEGACION PRIMERA DEL DOCUMENTO", "COPIA DEL JUSTIFICANTE");
    };
    // Persons are numbered 1 to 6 across the three documents, two in each, so no two share a
    // value. Amounts are written with a decimal point, as the conversion in Guardar needs, and
    // their printed form is given apart: "789.1" prints as "789,10". A ticked box is stored as "S"
    // and prints "X".
    return {
        {"REQ", "CONTESTACION", "CONT_", {"F_CAB_REQ", "F_REQ_PERSONAS"},
         Juntar<Casilla>({{C("NUM_REQ", "REQ-2008-77", "Nº requerimiento", "Agindei zk.")}, Cabecera(),
                          Persona("CON_", 1), Persona("REP_", 2), textos("CON_ALEG", "CON_DOC")}),
         {},
         [] { return std::make_unique<clsRequerimiento>(); }, [] { return std::make_unique<F_REQUER>(); }},
        {"REC", "RECTIFICACION", "RECT_", {"F_CAB_REC", "F_REC_PERSONAS"},
         Juntar<Casilla>({Cabecera(), Persona("CON_", 3), Persona("REP_", 4), textos("CON_ALEG", "CON_DOC")}),
         {},
         [] { return std::make_unique<clsRectificacion>(); }, [] { return std::make_unique<F_RECTIF>(); }},
        {"REP", "RECURSO", "RECU_", {"F_IDENTIFICACION", "F_SOL_SUSPENSION", "F_RECU_PERSONAS"},
         Juntar<Casilla>(
             {{C("SANCION", "S", "Descripción", "Deskribapena", "Sanción", "Zehapena"),
               C("NUM_ACTO", "LIQ-2008-55", "Nº de liquidación/expediente", "Likidazio/espediente zk."),
               C("IMP_ACTO", "1234.56", "Importe", "Zenbatekoa", "1.234,56", "1.234,56")},
              Cabecera(),
              {C("DEPOSITO", "S", "Depósito en dinero", "Diru-gordailua", "X", "X"),
               C("AVAL", "S", "Aval bancario", "Banku-abala", "X", "X"),
               C("FIANZA", "S", "Fianza personal y solidaria", "Fidantza pertsonal eta solidarioa", "X", "X"),
               C("SEGURO", "S", "Seguro de caución", "Kauzio-asegurua", "X", "X"),
               C("IMP_GARAN", "789.1", "Importe garantizado", "Bermatutako zenbatekoa", "789,10", "789,10"),
               C("REC_CODENT", "2095", "Entidad", "Erakundea"), C("REC_CODSUC", "0611", "Sucursal", "Bulegoa"),
               C("REC_DIGCON", "12", "Dígitos de control", "Kontrol-digituak"),
               C("REC_NUMCTA", "0123456789", "Número de cuenta", "Kontu-zenbakia")},
              Persona("REC_", 5), Persona("REP_", 6), textos("ALEGACION", "DOC")}),
         {{"RECU_LIQ_ING_DEV", "N"}, {"RECU_PROV_APRE", "N"}, {"RECU_EMBARGOS", "N"}, {"RECU_VALORACION", "N"},
          {"RECU_COMPENSA", "N"}, {"RECU_OTROS", "N"}},
         [] { return std::make_unique<clsRecurso>(); }, [] { return std::make_unique<F_RECURSO>(); }},
    };
}

// Replaces the print options with fixed ones, and holds the two steps that come before printing:
// checking that the table is complete and storing its values.
class ImpresionCasillas : public EntornoImpresion {
protected:
    void SetUp() override
    {
        EntornoImpresion::SetUp();
        // The window then prints to "PDF" without asking. The place given here comes out in the
        // signature line, so the "Bilbao" expected by the test must change with it.
        gCrearOpcionesImpresion = [] { return std::make_unique<OpcionesFijas>("Bilbao", 1, "PDF"); };
    }
    void TearDown() override
    {
        // The factory is global, so leaving it set would hand these fixed options to tests that
        // run later.
        gCrearOpcionesImpresion = nullptr;
        EntornoImpresion::TearDown();
    }
    // Every box the document's dialogs bind must be in the table.
    static void TodasLasCasillas(const Documento& p_Doc)
    {
        // The check goes one way: a box bound in INTERFACES_PAN but absent from the table fails,
        // while a table entry that no dialog binds passes. It catches a box added to a dialog
        // without a value to print.
        std::set<QString> enTabla;
        for (const Casilla& c : p_Doc.casillas)
            enTabla.insert(p_Doc.prefijo + c.propiedad);
        for (const auto& otro : p_Doc.otros)
            enTabla.insert(QString::fromLatin1(otro.first));
        auto filas = rt::Collection::create();
        // The join closes and reopens the quotes between names, giving
        // 'F_CAB_REQ','F_REQ_PERSONAS' inside the outer pair.
        ASSERT_TRUE(goAlmacen->booRecuperarDatosSQL("SELECT PROPIEDAD FROM INTERFACES_PAN WHERE PANTALLA IN ('" +
                                                        p_Doc.pantallas.join("','") + "')",
                                                    filas, false));
        for (const rt::Variant& fila : *filas) {
            // Items count from 1, so this is the query's only column.
            const QString propiedad = rt::CStr(fila.as<rt::Collection>()->item(1));
            EXPECT_TRUE(enTabla.count(propiedad)) << propiedad.toStdString();
        }
    }
    // The document stored as its dialogs store it: the header first, then its other parts
    // and the two persons.
    static void Guardar(const Documento& p_Doc, clsDocumentoAdjunto& p_objDoc)
    {
        auto registro = Registro(p_Doc.objeto);
        const auto poner = [&](const QString& p_strPropiedad, const QString& p_strValor) {
            const QString tipo = goObjetos->strTipoMemoria(p_Doc.objeto, p_strPropiedad);
            Asignar(registro, p_Doc.objeto, p_strPropiedad,
                    tipo == "LNG"   ? rt::Variant(p_strValor.toInt())
                    : tipo == "CUR" ? rt::Variant(rt::CCur(rt::Variant(p_strValor.toDouble())))
                                    : rt::Variant(p_strValor));
        };
        for (const Casilla& c : p_Doc.casillas)
            if (!c.valor.isEmpty())
                poner(p_Doc.prefijo + c.propiedad, c.valor);
        for (const auto& [propiedad, valor] : p_Doc.otros)
            poner(QString::fromLatin1(propiedad), QString::fromUtf8(valor));
        auto datos = rt::Collection::create();
        // A single record under the object's name serves all the connections below, so it must be
        // filled before the loop starts.
        datos->add(registro, p_Doc.objeto);
        const auto& conexiones = p_objDoc.Definiciones().conexiones;
        for (std::size_t i = 0; i < conexiones.size(); ++i) {
            // The last two connections are taken to be the persons, so the order in Definiciones
            // matters. Adding 2 to i avoids subtracting from an unsigned size, which would wrap
            // round for a list shorter than two. With four connections, i = 2 and i = 3 are
            // persons.
            const bool booPersona = i + 2 >= conexiones.size();
            ASSERT_TRUE(p_objDoc.booMEM_BAS(datos, "C", conexiones[i], i == 0 || booPersona, booPersona))
                << conexiones[i].toStdString();
        }
    }
};

TEST_F(ImpresionCasillas, EveryBoxOfEveryDialogPrintsBesideItsCaptionInBothLanguages)
{
    // The page's text can't be read back without these tools, so the test is skipped rather than
    // failed.
    if (!HayPoppler())
        GTEST_SKIP() << "poppler-utils is not installed";
    // Not reset between documents or languages: the six rounds use 1 to 6, so none meets a row
    // stored by another.
    std::int32_t lngSecuencia = 0;
    for (const Documento& doc : Documentos())
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(doc.codigo) + " " + idioma);
            // Picks the Spanish (0) or Basque (1) entry of the arrays. The std::string makes this
            // a comparison of text and not of pointers.
            const int i = idioma == std::string("E") ? 1 : 0;
            // The session comes first because the two helpers below reach the database and the
            // object definitions through goAlmacen and goObjetos.
            ASSERT_TRUE(booInicializarSesion(false, doc.codigo, idioma));
            TodasLasCasillas(doc);
            const auto objDoc = doc.crearDocumento();
            // The number must be set before Guardar, which stores through this document, and the
            // window later prints the same one.
            objDoc->setLngSecuencia(++lngSecuencia);
            Guardar(doc, *objDoc);
            objDoc->setBooPrimeraVez(false);
            {
                // The block destroys the window before the PDF is read and before the session it
                // works in is closed.
                const auto ventana = doc.crearVentana();
                ventana->Inicializar(*objDoc, rt::Collection::create(), rt::Collection::create(), idioma, "110/111");
                ventana->show();
                // The window says which of its buttons prints, so the test needs no index for each
                // kind of document.
                ventana->cmd_Click(ventana->intImprimir());
            }
            EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
            const QString pdf = printer::currentPrinter().outputFile();
            Conservar(pdf, QStringLiteral("%1_%2").arg(doc.codigo, idioma));
            // Only the first page is read, so a value pushed on to a second page counts as
            // missing.
            const QString pagina = Texto(pdf, 1);
            std::vector<Casilla> esperadas = doc.casillas;
            // This line is not among the stored boxes, so it is added to a copy of the table. Its
            // place comes from the fixed print options, and the date has the same form in both
            // languages.
            esperadas.push_back(C("FIRMA_FEC", "Bilbao 15/10/2008", "Lugar y fecha", "Tokia eta data"));
            // EXPECT rather than ASSERT, so one run names all the boxes missing from the page.
            for (const Casilla& c : esperadas)
                EXPECT_TRUE(pagina.contains(c.Junto(i))) << c.propiedad.toStdString() << ": "
                                                         << c.etiquetas[i].toStdString() << " "
                                                         << c.strImpreso(i).toStdString();
            // HasFailure covers the test so far, so after a first failure the pages of later
            // rounds are written out too, even if they match.
            if (HasFailure())
                std::cerr << pagina.toStdString();
            TerminarSesion();
            // Messages left from this round would otherwise fail the check for an empty list in
            // the next.
            m_cajas->clear();
        }
}

}  // namespace
