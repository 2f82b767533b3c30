/*
 * Holds the explicit instantiation that the header's extern template declaration relies on at link
 * time.
 */
#include "localization/ep03/LocalizationALReferences.h"

template class LocalizationALReferences<::adventure::Ep<3>>;
