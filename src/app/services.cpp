#include "app/services.h"

#include "services/adverts/adverts.h"

namespace crumple {

Services::Services(const AppOptions& /*options*/) {}

void Services::update() {
    adverts().update();
}

}  // namespace crumple
