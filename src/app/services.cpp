#include "app/services.h"

#include "services/adverts/adverts.h"

namespace crumple {

Services::Services(const AppOptions& options) : online(options) {}

void Services::update() {
    online.update();
    adverts().update();
}

}  // namespace crumple
