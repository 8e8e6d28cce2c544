#pragma once

#include "hostiface/IEinstellungen.h"
#include "hostiface/IFileSystemObject.h"
#include "hostiface/IHersteller.h"
#include "hostiface/IHostLogger.h"
#include "hostiface/IProgress.h"
#include "hostiface/ISchluesselPruefer.h"

#include <memory>

namespace tarq::plugin2::iface {

class HostContext;

// Ids of the host's factories.
inline constexpr unsigned FACTORY_EINSTELLUNGEN = 1;
inline constexpr unsigned FACTORY_FILESYSTEMOBJECT = 3;
inline constexpr unsigned FACTORY_PROGRESS = 4;
inline constexpr unsigned FACTORY_SCHLUESSELPRUEFER = 6;
inline constexpr unsigned FACTORY_HERSTELLER = 7;
inline constexpr unsigned FACTORY_HOSTLOGGER = 8;

// The factory functions by id. Those with a context take the calling service's host context; each may
// return null. The settings object and the logger stay the host's; the other objects are the caller's.
using EinstellungenFactoryFunc = IEinstellungen* (*)(HostContext* context);
using FileSystemObjectFactoryFunc = std::unique_ptr<IFileSystemObject> (*)(HostContext* context);
using ProgressFactoryFunc = std::unique_ptr<IProgress> (*)(HostContext* context);
using SchluesselPrueferFactoryFunc = std::unique_ptr<ISchluesselPruefer> (*)(HostContext* context);
using HerstellerFactoryFunc = std::unique_ptr<IHersteller> (*)(HostContext* context);
using HostLoggerFactoryFunc = IHostLogger* (*)();

// The common type in which the host hands out its factories; it is cast back to the function type of
// its id, which hostFactory below does in one place. void (*)() is the type that casts between
// function types are meant to go through.
using FactoryFunc = void (*)();

// The factory of an id, or null when the host offers none. Defined by the host library.
[[gnu::visibility("default")]] FactoryFunc getFactoryFuncById(unsigned id);

// The function type of each factory id.
template <unsigned Id> struct FactoryFuncType;
template <> struct FactoryFuncType<FACTORY_EINSTELLUNGEN> { using type = EinstellungenFactoryFunc; };
template <> struct FactoryFuncType<FACTORY_FILESYSTEMOBJECT> { using type = FileSystemObjectFactoryFunc; };
template <> struct FactoryFuncType<FACTORY_PROGRESS> { using type = ProgressFactoryFunc; };
template <> struct FactoryFuncType<FACTORY_SCHLUESSELPRUEFER> { using type = SchluesselPrueferFactoryFunc; };
template <> struct FactoryFuncType<FACTORY_HERSTELLER> { using type = HerstellerFactoryFunc; };
template <> struct FactoryFuncType<FACTORY_HOSTLOGGER> { using type = HostLoggerFactoryFunc; };

// The factory of Id in its own function type, or null. The host must register under each id a
// function of exactly that type.
template <unsigned Id> typename FactoryFuncType<Id>::type hostFactory() {
    return reinterpret_cast<typename FactoryFuncType<Id>::type>(getFactoryFuncById(Id));
}

} // namespace tarq::plugin2::iface
