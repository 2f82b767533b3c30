/*
 * Holds the one explicit instantiation that the header's extern template declaration relies on.
 */
#include "localization/ep04/LocalizationALReferences.h"

template class LocalizationALReferences<::adventure::Ep<4>>;
