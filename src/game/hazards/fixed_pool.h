#pragma once

#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace crumple {

/// A fixed number of ready copies of one template. A copy is free again once it has switched itself off; with none
/// free, a request does nothing and returns null.
class CreateObjectPooling final : public Component {
public:
    static void describe(Schema<CreateObjectPooling>& schema);

    /// Shows a free copy at a point of the world.
    Object* _ChooseEffect(Vec2 point);
    /// Shows a free copy at a point of its present parent.
    Object* _ChooseEffectProps(Vec2 point);
    void SetParentObjPool(Object& parent);
    void Rename();

private:
    void onCreated() override { Init(); }
    void Init();
    Object* handOut(void (Object::*place)(Vec2), Vec2 point);

    Template pref;
    int maxnumOb = 0;
    std::vector<Ref<Object>> objectsPool;
};

}  // namespace crumple
