#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

// Needs a target to follow; says so while it has none.
class Follower : public Component {
public:
    void ReportConfiguration(std::vector<std::string>& out) const override {
        ReportUnset(out, target, "no target: it stands still");
    }
    Ref<GameObject> target;
};

class ConfigurationReportTest : public tovrin_test::SceneFixture {};

// Every object is asked, inactive ones and templates too, and each line names the object by
// its path and the component by its class.
TEST_F(ConfigurationReportTest, NamesEachObjectAndComponentThatLacksSomething) {
    BeginBuild();
    GameObject* root = Make("Root");
    GameObject* child = Make("Child", root);
    auto* unset = child->AddComponent<Follower>();
    child->SetActive(false);
    GameObject::CreateTemplate("Kind")->AddComponent<Follower>();
    Make("Set")->AddComponent<Follower>()->target = root;
    EndBuild();

    std::vector<std::string> report = engineInstance->ConfigurationReport();
    std::sort(report.begin(), report.end());
    EXPECT_EQ(report, (std::vector<std::string>{"Kind (template): Follower on \"Kind\": no target: it stands still",
                                                "Root/Child: Follower on \"Child\": no target: it stands still"}));

    unset->target = root;
    Destroy(GameObject::Find("Set"));
    Step();
    EXPECT_EQ(engineInstance->ConfigurationReport().size(), 1u) << "only the template still lacks one";
}

}  // namespace
}  // namespace engine
