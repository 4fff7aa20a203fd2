/*
 * Prepares what a ClsPresentacion needs to run and the means to check what it writes. SetUp fills
 * four program-wide pointers from the copied RALVOR07.MDB, datosTrabajo uses the object manager
 * among them to build a job's records, and the two sample returns are calls of it with fixed
 * values. lineas and bytes read a finished file back, as text or untouched. The pointers are
 * released by the base TearDown.
 */
#pragma once
// For the filing bridge's tests: the program folder of ProgramaPrueba with the program-wide
// objects that the bridge borrows loaded from its real databases, and fixture returns.
#include "ClsPresentacion.h"
#include "ProgramaPrueba.h"
#include "clsGestorMensajes.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtCurrency.h"
#include "rtMsgBox.h"

#include <QFile>
#include <QStringList>
#include <utility>
#include <vector>

class PruebaPresentacion : public ProgramaPrueba {
protected:
    void SetUp() override
    {
        // The base class goes first: it makes the copy of RALVOR07.MDB that everything below
        // opens.
        ProgramaPrueba::SetUp();
        const QString bdl = prog(QStringLiteral("RALVOR07.MDB"));
        // The connection comes before the object manager and the file processor because both load
        // their tables through its Dtb(). The message manager is given the path instead.
        RALVO_MAIN::gobjBDLectura = std::make_shared<clsInterfazAlmacDAO36>();
        ASSERT_TRUE(RALVO_MAIN::gobjBDLectura->booConectar(bdl, false, true));
        RALVO_MAIN::gobjGestorMensajes = std::make_shared<clsGestorMensajes>();
        ASSERT_TRUE(RALVO_MAIN::gobjGestorMensajes->booInicializar(bdl, QStringLiteral("CON"), QStringLiteral("CON")));
        RALVO_MAIN::gobjGestorObjetos = std::make_shared<clsgestorObjetos>();
        ASSERT_TRUE(RALVO_MAIN::gobjGestorObjetos->booCargarGestorObjetos(RALVO_MAIN::gobjBDLectura->Dtb(),
                                                                          QStringLiteral("OBJETOS")));
        RALVO_MAIN::gobjProcesadorFicheros = std::make_shared<clsProcesadorFicheros>();
        ASSERT_TRUE(RALVO_MAIN::gobjProcesadorFicheros->booFormatos_Cargar(RALVO_MAIN::gobjBDLectura->Dtb(),
                                                                           QStringLiteral("QT_FORMATO_ENTRADA")));
    }

    using Valores = std::vector<std::pair<const char*, rt::Variant>>;

    // One return's job data: the three records at their defaults, then the values given.
    rt::CollectionPtr datosTrabajo(const Valores& declarante, const Valores& dec110, const Valores& otros)
    {
        auto trabajo = rt::Collection::create();
        // Pairs each object name with a pointer to the caller's list, so the lists are not copied;
        // they outlive the loop because they are parameters of this call.
        const std::pair<const char*, const Valores*> objetos[] = {
            {"DECLARANTE", &declarante}, {"DEC110", &dec110}, {"OTROS", &otros}};
        for (const auto& [objeto, valores] : objetos) {
            auto registro = rt::Collection::create();
            // Creates the record with its defaults first, so that the values assigned next replace
            // them and a property left out keeps its default. A failed assignment is reported as
            // object.property and the loop goes on.
            EXPECT_TRUE(RALVO_MAIN::gobjGestorObjetos->booCrearObjeto(QString::fromLatin1(objeto), registro));
            for (const auto& [propiedad, valor] : *valores)
                EXPECT_TRUE(RALVO_MAIN::gobjGestorObjetos->AsignarValor(QString::fromLatin1(objeto),
                                                                        QString::fromLatin1(propiedad), valor, registro))
                    << objeto << "." << propiedad;
            // The object name is the key under which the job's reader finds the record.
            trabajo->add(registro, QString::fromLatin1(objeto));
        }
        return trabajo;
    }

    // A raw Currency counts ten-thousandths, so a hundredth is 100 raw units: cur(-1234) is raw
    // -123400, that is -12.34.
    static rt::Currency cur(std::int64_t centimos) { return rt::Currency::fromRaw(centimos * 100); }

    // The declarant and return of the worked example: bank data, five boxes and a
    // negative box 38.
    rt::CollectionPtr declaracionGarcia(const QString& entidad = QStringLiteral("21"),
                                        const QString& cuenta = QStringLiteral("1234567"))
    {
        // The amounts agree with each other: 15000 is 15 % of 100000, and box 39 is box 36 plus
        // the negative box 38, 150.00 - 12.34 = 137.66. Changing one of them means changing the
        // others. ENTIDAD and CUENTA are parameters so that a test can vary the bank data alone.
        return datosTrabajo(
            {{"NIF", "12345678Z"}, {"NOMBRE", "GARCIA LOPEZ JUAN"}, {"SIGLAS", "CL"}, {"CALLE", "NAGUSIA"},
             {"PORTAL", "12"}, {"PISO", "3"}, {"MANO", "IZ"}, {"CP", "20001"}, {"MUNICIPIO", "DONOSTIA"},
             {"PROVINCIA", "GIPUZKOA"}, {"PRO_COD", std::int32_t(20)}, {"TELEFONO", "943000000"}, {"ACT_CLA", "1"},
             {"ACT_EPI", "6471"}, {"ENTIDAD", entidad}, {"SUCURSAL", "5"}, {"DC", "7"}, {"CUENTA", cuenta}},
            {{"EJERCICIO", std::int32_t(2008)}, {"PERIODO", "3T"}, {"MODELO", "110"}, {"IDIOMA", "C"},
             {"DEUDA", "N"}, {"APLAZAMIENTO", "N"}, {"COMPLEMENTARIA", "N"}, {"PARTIDA01", std::int32_t(3)},
             {"PARTIDA12", cur(100000)}, {"PARTIDA23", cur(15000)}, {"PARTIDA34", std::int32_t(3)},
             {"PARTIDA35", cur(100000)}, {"PARTIDA36", cur(15000)}, {"PARTIDA38", cur(-1234)},
             {"PARTIDA39", cur(13766)}},
            {{"LOCALIDAD", "DONOSTIA"}, {"DIA", "15"}, {"MES", "Octubre"}, {"ANYO", "2008"}});
    }

    // A second declarant, without bank data, with an Internet job's empty signing data.
    rt::CollectionPtr declaracionEtxeberria()
    {
        // The last, empty list still yields an OTROS record, with defaults only. 37508 is 15 % of
        // 250050, 37507.5, rounded up; with no box 38 given, box 39 repeats box 36.
        return datosTrabajo({{"NIF", "B20000001"}, {"NOMBRE", "ETXEBERRIA S.L."}, {"CALLE", "KALE NAGUSIA"},
                      {"CP", "01001"}, {"MUNICIPIO", "VITORIA-GASTEIZ"}, {"PROVINCIA", "ARABA"},
                      {"PRO_COD", std::int32_t(1)}, {"ACT_CLA", "2"}, {"ACT_EPI", "501"}},
                     {{"EJERCICIO", std::int32_t(2008)}, {"PERIODO", "11M"}, {"MODELO", "111"}, {"IDIOMA", "E"},
                      {"DEUDA", "N"}, {"APLAZAMIENTO", "S"}, {"COMPLEMENTARIA", "S"},
                      {"PARTIDA07", std::int32_t(2)}, {"PARTIDA18", cur(250050)}, {"PARTIDA29", cur(37508)},
                      {"PARTIDA34", std::int32_t(2)}, {"PARTIDA35", cur(250050)}, {"PARTIDA36", cur(37508)},
                      {"PARTIDA39", cur(37508)}},
                     {});
    }

    static QStringList lineas(const QString& fichero)
    {
        QFile f(fichero);
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("<no se puede leer>")};
        const QString texto = rt::fromCp1252(f.readAll());
        // A file that ends in a line break leaves an empty last piece, which is dropped:
        // "a\r\nb\r\n" gives two lines. Only one is dropped, so a blank line at the end of the
        // file still counts, and an empty file gives an empty list.
        QStringList lista = texto.split(QStringLiteral("\r\n"));
        if (!lista.isEmpty() && lista.back().isEmpty())
            lista.removeLast();
        return lista;
    }
    static QByteArray bytes(const QString& fichero)
    {
        QFile f(fichero);
        // No decoding here, so a test can compare the exact characters and line ends; an
        // unreadable file gives a marker text that shows up in the failed comparison.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no se puede leer>");
    }

    rt::ScopedMsgBoxRecorder m_cajas;
    // Constructed before SetUp runs and destroyed after TearDown, so the global objects loaded by
    // SetUp exist during the test body but not at either end of this object's life.
    ClsPresentacion m_presentacion;
};
