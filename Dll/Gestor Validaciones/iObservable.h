#pragma once
#include "iObserver.h"

#include <QString>
#include <cstdint>

// The observable interface of the library's public interface. Nothing in the system
// implements it: every operation does nothing, no observer is ever counted and
// nothing is ever changed.
class iObservable {
public:
    virtual ~iObservable() = default;
    virtual void addObserver(iObserver& p_obs, const QString& p_strClave) { (void)p_obs, (void)p_strClave; }
    virtual void deleteObserver(iObserver& p_obj, const QString& p_strClave) { (void)p_obj, (void)p_strClave; }
    virtual void deleteObservers() {}
    virtual std::int16_t countObserver() const { return 0; }
    virtual void setChanged() {}
    virtual void clearChanged() {}
    virtual bool hasChanged() const { return false; }
    virtual void notifyObservers(const rt::Variant& p_varDatos = std::int16_t{0}) { (void)p_varDatos; }
};
