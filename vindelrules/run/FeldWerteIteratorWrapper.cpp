/*
 * Puts a checked, traceable step interface over a borrowed data iterator. A walk asks
 * hatNaechstes, reads aktuellesElement and then calls weiterschalten; reading does not advance, so
 * it may be repeated. Log texts name iterator and element by address.
 */
#include "vindelrules/run/FeldWerteIteratorWrapper.h"

#include "vindelrules/interfaces/IDatenIterator.h"
#include "vindelrules/interfaces/IIdentifier.h"
#include "vindelrules/interfaces/ILogger.h"

#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>

namespace vindelrules_39_0 {

namespace {

// An address as a text stream prints a pointer, whatever the global locale.
std::string adresse(const void* zeiger) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << zeiger;
    return text.str();
}

} // namespace

FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(ILogger* log, IDatenIterator* it)
    : logger(log), iterator(it), spur(log != nullptr && log->isTraceEnabled()) {
    if (iterator == nullptr)
        throw std::invalid_argument("FeldWerteIteratorWrapper ohne Iterator");
    // spur implies a non-null logger, which is why the trace calls below use it without a null
    // check.
    if (spur)
        logger->trace("Neuer FeldWerteIteratorWrapper fuer iterator @" + adresse(iterator));
}

bool FeldWerteIteratorWrapper::hatNaechstes() const {
    return iterator->hasNext();
}

const IIdentifier* FeldWerteIteratorWrapper::aktuellesElement() const {
    // hasNext tells here whether the iterator stands on an occurrence now, not whether another
    // follows it.
    if (iterator->hasNext()) {
        const IIdentifier* element = &iterator->getIdentifier();
        if (spur)
            logger->trace("Aktuelles Element des FeldWerteIterators @" + adresse(iterator) + " liefert <" +
                          adresse(element) + ">.");
        return element;
    }
    const std::string text = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" +
                             adresse(iterator) + " abzufragen, aber dieser iterator ist nicht gueltig.";
    // Unlike the trace flag, the error level is asked at the moment of failure.
    if (logger != nullptr && logger->isErrorEnabled())
        logger->error(text);
    throw std::runtime_error(text);
}

void FeldWerteIteratorWrapper::weiterschalten() {
    if (spur)
        logger->trace("FeldWerteIterator @" + adresse(iterator) + " wird weitergeschaltet.");
    // Nothing is checked before the step, so callers test hatNaechstes first.
    iterator->next();
}

} // namespace vindelrules_39_0
