/*
 * Checks three supporting classes. clsValidacion holds a value together with the verdict its owner
 * reaches on it: assigning a new value clears the verdict and marks the value changed, and the
 * owner then sets the flags and removes the mark. clsColeccion keeps variants in order of
 * insertion with optional keys that ignore case. iObservable accepts its calls and keeps nothing.
 */
#include "clsColeccion.h"
#include "clsValidacion.h"
#include "iObservable.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

namespace {

// What an owner's analysis does: decides the flags and marks the value analysed.
void analizar(clsValidacion& estado, bool formato, bool valor, std::int16_t error)
{
    // The order matters. The value can be marked correct only once the format is, and marking it
    // correct resets the error, so the error code goes in last.
    estado.setBooFormato_Correcto(formato);
    estado.setBooValor_Correcto(valor);
    estado.setIntError(error);
    estado.setBooValor_Cambiado(false);
}

TEST(clsValidacion, FreshStateReadsNothing)
{
    clsValidacion estado;
    EXPECT_EQ(estado.strValor(), "");
    EXPECT_FALSE(estado.booValor_Iniciado());
    EXPECT_FALSE(estado.booValor_Cambiado());
    EXPECT_FALSE(estado.booFormato_Correcto());
    EXPECT_FALSE(estado.booValor_Correcto());
    EXPECT_FALSE(estado.booProvincia_Correcto());
    EXPECT_EQ(estado.intError(), 0);
    EXPECT_EQ(estado.intTag(), 0);
    EXPECT_EQ(estado.strTag(), "");
}

TEST(clsValidacion, AnalysedValueSetAgainChangesNothing)
{
    clsValidacion estado;
    estado.setStrValor("12");
    EXPECT_TRUE(estado.booValor_Iniciado());
    EXPECT_TRUE(estado.booValor_Cambiado());
    analizar(estado, true, false, 7);

    // Same text, already analysed: the assignment is ignored, and the verdict with its error 7
    // survives.
    estado.setStrValor("12");
    EXPECT_FALSE(estado.booValor_Cambiado());
    EXPECT_TRUE(estado.booFormato_Correcto());
    EXPECT_EQ(estado.intError(), 7);

    // Marked changed by its owner, the same text is taken as new again.
    estado.setBooValor_Cambiado(true);
    estado.setStrValor("12");
    EXPECT_FALSE(estado.booFormato_Correcto());
    EXPECT_EQ(estado.intError(), 0);
    EXPECT_TRUE(estado.booValor_Cambiado());
}

TEST(clsValidacion, ValueDiffersInCaseOnlyIsNew)
{
    clsValidacion estado;
    estado.setStrValor("ab");
    analizar(estado, true, true, 0);
    // The comparison respects case, so the verdict on "ab" is dropped for "AB".
    estado.setStrValor("AB");
    EXPECT_TRUE(estado.booValor_Cambiado());
    EXPECT_FALSE(estado.booValor_Correcto());
    EXPECT_EQ(estado.strValor(), "AB");
}

TEST(clsValidacion, EmptyValueStopsTheState)
{
    clsValidacion estado;
    estado.setStrValor("12");
    // Error 3 beside two true flags gives the empty value something to clear in all three places.
    analizar(estado, true, true, 3);
    estado.setStrValor("");
    EXPECT_FALSE(estado.booValor_Iniciado());
    EXPECT_EQ(estado.strValor(), "");
    EXPECT_FALSE(estado.booFormato_Correcto());
    EXPECT_FALSE(estado.booValor_Correcto());
    EXPECT_EQ(estado.intError(), 0);
}

TEST(clsValidacion, FlagInvariants)
{
    clsValidacion estado;
    estado.setStrValor("12");
    estado.setBooFormato_Correcto(true);
    estado.setBooValor_Correcto(true);
    EXPECT_TRUE(estado.booValor_Correcto());
    // Withdrawing the format withdraws the value's verdict too, and restoring the format does not
    // bring it back.
    estado.setBooFormato_Correcto(false);
    EXPECT_FALSE(estado.booValor_Correcto());
    estado.setBooFormato_Correcto(true);
    EXPECT_FALSE(estado.booValor_Correcto());  // cleared, not merely hidden

    // Error 14 is set before each flag, to show that accepting the value or the province resets it
    // to 0.
    estado.setIntError(14);
    estado.setBooValor_Correcto(true);
    EXPECT_EQ(estado.intError(), 0);
    estado.setIntError(14);
    estado.setBooProvincia_Correcto(true);
    EXPECT_EQ(estado.intError(), 0);
    EXPECT_TRUE(estado.booProvincia_Correcto());

    // A second object whose format was never marked correct: both dependent flags refuse to become
    // true.
    clsValidacion otro;
    otro.setStrValor("12");
    otro.setBooValor_Correcto(true);
    EXPECT_FALSE(otro.booValor_Correcto());  // the format is not correct
    otro.setBooProvincia_Correcto(true);
    EXPECT_FALSE(otro.booProvincia_Correcto());
}

TEST(clsValidacion, ReiniciarKeepsTheErrorCode)
{
    clsValidacion estado;
    estado.setStrValor("12");
    estado.setIntError(9);
    estado.setIntTag(4);
    estado.setStrTag("t");
    // Unlike assigning an empty value, which resets the error to 0, this clears the value and both
    // tags but leaves the code 9 readable.
    estado.Reiniciar();
    EXPECT_EQ(estado.intError(), 9);
    EXPECT_EQ(estado.strValor(), "");
    EXPECT_FALSE(estado.booValor_Iniciado());
    EXPECT_EQ(estado.intTag(), 0);
    EXPECT_EQ(estado.strTag(), "");
}

TEST(clsValidacion, ErrorBoxShowsNumberAndDescription)
{
    rt::ScopedMsgBoxRecorder cajas;
    clsValidacion::MostrarError("Let_strValor", rt::Error(13, "No coinciden los tipos"));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, "[13]:No coinciden los tipos");
    EXPECT_EQ(cajas->calls()[0].title, "Let_strValor");
    EXPECT_EQ(cajas->calls()[0].style, 10);
}

TEST(clsColeccion, KeysPositionsAndLookups)
{
    clsColeccion coleccion;
    EXPECT_EQ(coleccion.lngCount(), 0);
    coleccion.Add(QString("uno"), "k1");
    // The first entry wins: the repeated key adds nothing and raises no error, and "k1" still
    // yields "uno".
    coleccion.Add(QString("otro"), "K1");  // the same key in another case
    EXPECT_EQ(coleccion.lngCount(), 1);
    // A key of blanks counts as no key. The item is stored and reached by its position, and its
    // key reads as empty.
    coleccion.Add(QString("dos"), "  ");
    coleccion.Add(QString("tres"), "k3");
    EXPECT_EQ(coleccion.lngCount(), 3);

    // The argument's type chooses the lookup: a QString is a key and an int32 a position counted
    // from 1.
    EXPECT_EQ(coleccion.Item(QString("K1")).toString(), "uno");
    EXPECT_EQ(coleccion.Item(std::int32_t{2}).toString(), "dos");
    // An unknown key or position gives an empty variant instead of an error, so callers must test
    // for it.
    EXPECT_TRUE(coleccion.Item(QString("falta")).isEmpty());
    EXPECT_TRUE(coleccion.Item(std::int32_t{9}).isEmpty());

    EXPECT_EQ(coleccion.strClave(1), "k1");
    EXPECT_EQ(coleccion.strClave(2), "");
    EXPECT_EQ(coleccion.strClave(3), "k3");
    // Positions run from 1 to the count, so 0 and 4 both lie outside the three items.
    EXPECT_EQ(coleccion.strClave(0), "");
    EXPECT_EQ(coleccion.strClave(4), "");
    EXPECT_EQ(coleccion.lngIndice("k1"), 1);
    EXPECT_EQ(coleccion.lngIndice("K3"), 3);
    EXPECT_EQ(coleccion.lngIndice("falta"), 0);

    QStringList vistos;
    for (const rt::Variant& item : coleccion)
        vistos << item.toString();
    EXPECT_EQ(vistos, QStringList({"uno", "dos", "tres"}));
}

TEST(clsColeccion, RemoveAndClear)
{
    clsColeccion coleccion;
    coleccion.Add(QString("uno"), "k1");
    coleccion.Add(QString("dos"), "k2");
    // Removing an unknown key is harmless and leaves the count alone.
    coleccion.Remove(QString("falta"));
    EXPECT_EQ(coleccion.lngCount(), 2);
    coleccion.Remove(QString("k2"));
    EXPECT_EQ(coleccion.lngCount(), 1);
    EXPECT_EQ(coleccion.lngIndice("k2"), 0);
    EXPECT_EQ(coleccion.strClave(2), "");

    coleccion.Clear();
    EXPECT_EQ(coleccion.lngCount(), 0);
    EXPECT_EQ(coleccion.strClave(1), "");
    // The keys are cleared with the items; otherwise "k1" would be taken as a repeat and ignored.
    coleccion.Add(QString("nuevo"), "k1");
    EXPECT_EQ(coleccion.lngCount(), 1);
    EXPECT_EQ(coleccion.lngIndice("k1"), 1);
}

TEST(iObservable, DoesNothing)
{
    iObserver observador;
    iObservable observable;
    observable.addObserver(observador, "a");
    observable.setChanged();
    observable.notifyObservers();
    // Still 0 after addObserver, and setChanged leaves no mark either, so callers cannot rely on
    // being notified.
    EXPECT_EQ(observable.countObserver(), 0);
    EXPECT_FALSE(observable.hasChanged());
}

}  // namespace
