/*
 * Instantiates the loading stack once for each of its four field orders, which the header declares
 * extern so that files including it need not do so.
 */
#include "game/stages/game/bg/picture_stack_impl.h"

namespace packbound::stages {

template class picture_stack_of<picture_fields::pictures_then_paths_loading>;
template class picture_stack_of<picture_fields::pictures_then_paths_in_load>;
template class picture_stack_of<picture_fields::pictures_then_paths>;
template class picture_stack_of<picture_fields::paths_then_pictures>;

} // namespace packbound::stages
