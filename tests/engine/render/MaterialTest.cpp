/*
 * Checks the values a material keeps by name, how renderers share or copy materials, and the
 * shader globals and scene settings. A renderer uses the shared material until material() is
 * called, which gives it a copy of its own. Shader and RenderSettings are reached through static
 * calls, so whatever a test sets there has to be cleared when it ends.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

class MaterialTest : public tovrin_test::SceneFixture {
protected:
    // The destructor runs even after a failed assertion, and before the base fixture is taken
    // down, so the next test starts from the defaults.
    ~MaterialTest() override {
        Shader::ClearGlobals();
        RenderSettings::ResetToDefaults();
    }
};

TEST_F(MaterialTest, ValuesAreKeptByNameWithTheMainColourAndTextureAmongThem) {
    auto m = Material::Create("Track", "Curved");
    EXPECT_EQ(m->color(), Color::white());
    m->SetColor("_Color", Color::red());
    m->mainTexture("rails");
    m->SetFloat("_Glossiness", 0.25f);
    m->SetVector("_Offset", Vector4(1, 2, 3, 4));

    // The colour was set by name and is read through color(). The texture goes the other way
    // round, which shows that each pair shares one stored value.
    EXPECT_EQ(m->color(), Color::red());
    EXPECT_EQ(m->GetTexture("_MainTex"), "rails");
    EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(m->GetVector("_Offset"), Vector4(1, 2, 3, 4));
    EXPECT_TRUE(m->HasProperty("_Offset"));
    EXPECT_FALSE(m->HasProperty("_Bump"));

    // The missing name is read twice so that the count below can tell one message per name from
    // one per read.
    EXPECT_FLOAT_EQ(m->GetFloat("_Bump"), 0);
    EXPECT_FLOAT_EQ(m->GetFloat("_Bump"), 0);
    EXPECT_EQ(log.Count("_Bump"), 1);  // once per material and name, not every frame
}

TEST_F(MaterialTest, BendsByTheWorldsCurvatureUnlessItNamesOtherGlobalsAndCopiesKeepTheChoice) {
    auto m = Material::Create("TunnelWall");
    EXPECT_EQ(m->bend().x, "_XCurvature");
    EXPECT_EQ(m->bend().y, "_YCurvature");
    EXPECT_EQ(m->bend().scale, 1);
    m->bend({"_XCurvatureT", "_YCurvatureT", 0.5f});
    Material copy(*m);
    // This material starts with the default curvature names, so the assignment has to replace
    // them. The copy constructor is a separate path and is checked beside it.
    Material assigned("Other");
    assigned = *m;
    for (const Material* c : {&copy, &assigned}) {
        EXPECT_EQ(c->bend().x, "_XCurvatureT");
        EXPECT_EQ(c->bend().y, "_YCurvatureT");
        EXPECT_EQ(c->bend().scale, 0.5f);
    }
}

TEST_F(MaterialTest, ARenderersOwnMaterialIsACopyMadeOnFirstUse) {
    auto shared = Material::Create("Coin");
    auto* a = Make("a")->AddComponent<MeshRenderer>();
    auto* b = Make("b")->AddComponent<SkinnedMeshRenderer>();
    a->sharedMaterial(shared);
    b->sharedMaterial(shared);

    // The first call to material() makes the copy and puts it in place as the shared one. From
    // then on both getters return the same pointer, and it is no longer the original.
    a->material()->color(Color::blue());
    EXPECT_EQ(a->material(), a->sharedMaterial());
    EXPECT_NE(a->sharedMaterial(), shared);
    EXPECT_EQ(a->material()->name(), "Coin (Instance)");
    EXPECT_EQ(shared->color(), Color::white());

    // A later change to the original shows in the renderer that still points at it, but not in the
    // one that has its own copy.
    shared->color(Color::green());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::green());
    EXPECT_EQ(a->material()->color(), Color::blue());
}

TEST_F(MaterialTest, ACopiedRendererSharesTheMaterialUntilItAsksForItsOwn) {
    GameObject* tpl = GameObject::CreateTemplate("obstacle");
    auto* r = tpl->AddComponent<MeshRenderer>();
    r->shape(PrimitiveType::Cylinder);
    r->size({1, 2, 1});
    r->material(Material::Create("Barrier"));
    GameObject* copy = Instantiate(tpl);
    copy->transform()->localScale({2, 2, 2});

    auto* cr = copy->GetComponent<MeshRenderer>();
    EXPECT_EQ(cr->shape(), PrimitiveType::Cylinder);
    EXPECT_EQ(cr->sharedMaterial(), r->sharedMaterial());
    // Asking for material() makes the copy, so the sharing check has to come before this line.
    EXPECT_NE(cr->material(), r->material());
    // The size (1, 2, 1) is multiplied by the copy's scale of 2 on each axis.
    EXPECT_EQ(cr->worldSize(), Vector3(2, 4, 2));
}

TEST_F(MaterialTest, GlobalValuesAreSeenByNameUntilCleared) {
    Shader::SetGlobalFloat("_XCurvature", 0.002f);
    Shader::SetGlobalFloat("_YCurvature", -0.001f);
    // The NaN is dropped and the -0.001 set just before stays.
    Shader::SetGlobalFloat("_YCurvature", std::numeric_limits<float>::quiet_NaN());
    Shader::SetGlobalColor("_Tint", Color::yellow());
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_XCurvature"), 0.002f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_YCurvature"), -0.001f);
    EXPECT_EQ(Shader::GetGlobalColor("_Tint"), Color::yellow());
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Unset"), 0);
    EXPECT_TRUE(Shader::HasGlobal("_Tint"));
    // An unset global also reads as 0, so only HasGlobal can tell it from one that was set to 0.
    EXPECT_FALSE(Shader::HasGlobal("_Unset"));
    Shader::ClearGlobals();
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_XCurvature"), 0);
    EXPECT_FALSE(Shader::HasGlobal("_Tint"));
}

TEST_F(MaterialTest, RenderSettingsKeepWhatTheSceneSetsAndRefuseNegativeFog) {
    auto sky = Material::Create("NightSky");
    RenderSettings::skybox(sky);
    RenderSettings::fog(true);
    RenderSettings::fogColor(Color::black());
    RenderSettings::fogDensity(0.05f);
    // The negative density is refused and logged, and 0.05 stays in force.
    RenderSettings::fogDensity(-1);
    EXPECT_EQ(RenderSettings::skybox(), sky);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.05f);
    EXPECT_TRUE(log.Contains("fog density"));
    RenderSettings::ResetToDefaults();
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
}

TEST_F(MaterialTest, TheSunKeepsAUnitDirectionAndRefusesOneOfNoLength) {
    EXPECT_NEAR(RenderSettings::sunDirection().Magnitude(), 1, 1e-5f);
    EXPECT_LT(RenderSettings::sunDirection().y, 0) << "a new scene's sun shines down";
    RenderSettings::sunDirection({0, -3, 4});
    // (0, -3, 4) has length 5, so it is stored as (0, -0.6, 0.8).
    EXPECT_NEAR(RenderSettings::sunDirection().y, -0.6f, 1e-6f);
    EXPECT_NEAR(RenderSettings::sunDirection().z, 0.8f, 1e-6f);
    // A vector of length 0 cannot be scaled to length 1, so the last direction is kept and the
    // refusal is logged.
    RenderSettings::sunDirection(Vector3::zero());
    EXPECT_NEAR(RenderSettings::sunDirection().z, 0.8f, 1e-6f) << "kept";
    EXPECT_TRUE(log.Contains("sun direction"));
    RenderSettings::sunColor({0.3f, 0.3f, 0.6f, 1});
    EXPECT_FLOAT_EQ(RenderSettings::sunColor().b, 0.6f);
}

}  // namespace
}  // namespace engine
