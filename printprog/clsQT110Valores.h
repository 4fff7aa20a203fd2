#pragma once
#include "clsQT110.h"
#include "clsgestorObjetos.h"
#include "rtCurrency.h"
#include "rtError.h"

// Typed reading and writing of the job data's properties; a value the object manager
// refuses makes the step fail.
class clsQT110::Valores {
public:
    Valores(const ::clsgestorObjetos& p_Gestor, const rt::CollectionPtr& p_colValores)
        : m_Gestor(p_Gestor), m_colValores(p_colValores)
    {
    }
    QString str(const QString& o, const QString& p) { return leer(o, p, rt::Variant(QString())).stringValue(); }
    std::int32_t lng(const QString& o, const QString& p) { return leer(o, p, rt::Variant(std::int32_t(0))).longValue(); }
    rt::Currency cur(const QString& o, const QString& p) { return leer(o, p, rt::Variant(rt::Currency())).currencyValue(); }
    bool boo(const QString& o, const QString& p) { return leer(o, p, rt::Variant(false)).booleanValue(); }
    void asignar(const QString& o, const QString& p, const rt::Variant& v)
    {
        if (!m_Gestor.AsignarValor(o, p, v, registro(o)))
            rt::raise(rt::err::TypeMismatch);
    }

private:
    rt::CollectionPtr registro(const QString& o) const { return m_colValores->item(o).as<rt::Collection>(); }
    rt::Variant leer(const QString& o, const QString& p, rt::Variant v)
    {
        if (!m_Gestor.RecuperarValor(o, p, v, registro(o)))
            rt::raise(rt::err::TypeMismatch);
        return v;
    }

    const ::clsgestorObjetos& m_Gestor;
    rt::CollectionPtr m_colValores;
};
