#pragma once

#include "comp/tarqqov2/schema/EingebetteteSchemas.h"

namespace tarq::qov2 {

// The print template the module carries, "2020_50.xml", in the generated table of the build (one
// record, then the terminating one). Its bytes are the zlib stream, followed in the same array by
// the marker "@(#)DruckVorlage|<compressed size>|<inflated size>|2020_50.xml" and a zero byte.
extern const EingebettetesSchema eingebetteteDruckvorlagen[];

// Start of the stream, as the data-processing service hands it to the template lookup.
const unsigned char* getDruckvorlageDaten();
// Stream, marker and zero byte together: what the service holds as the template's length.
int getDruckvorlageLaenge();
// The size of the zlib stream alone.
int getDruckvorlageKomprimiertGroesse();
// The template's size once inflated.
int getDruckvorlageGroesse();

} // namespace tarq::qov2
