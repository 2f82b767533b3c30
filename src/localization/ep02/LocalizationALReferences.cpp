/*
 * Holds the explicit instantiation that the header's extern template declaration relies on at link
 * time.
 */
#include "localization/ep02/LocalizationALReferences.h"

template class LocalizationALReferences<::adventure::Ep<2>>;
