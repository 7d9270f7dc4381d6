/*
 * Writes small JSON templates, loads them through Assets and checks either the objects they build
 * or the exact error text with its file and pointer. Sample, a component registered here with one
 * field for each kind of value, is what most of them fill. The later tests cover the limits on
 * nesting depth and object count, text loaded from memory, and agreement with the JSON library on
 * values and break positions. Two checks registered at start-up see the templates loaded by the
 * tests here, so they pick theirs by the root's name.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../scene/SceneTestUtil.h"
#include "engine/assets/Reflect.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "../../support/TempDir.h"

namespace {

enum class Mood { Calm, Angry };

struct Stats {
    int hp = 1;
    float speed = 0;
};

// The defaults show through wherever a template leaves a field out. pokes is not registered as a
// field, so a template cannot set it; it changes only when Poke is called.
class Sample : public engine::Component {
public:
    int count = 0;
    float speed = 0;
    std::string label;
    Mood mood = Mood::Calm;
    Stats stats;
    std::vector<int> numbers;
    glm::vec3 offset{0};
    engine::Color tint;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<Sample> peer;
    engine::Event<> clicked;
    int pokes = 0;
    void Poke(int by) { pokes += by; }
};

// The names are in the enumerators' order; they are the words a template may use and the ones
// listed in the error for a bad mood.
ENGINE_ENUM(Mood, "Calm", "Angry");
ENGINE_STRUCT(Stats) {
    t.Field("hp", &Stats::hp);
    t.Field("speed", &Stats::speed);
}
ENGINE_COMPONENT(Sample, engine::Component) {
    t.Field("count", &Sample::count);
    t.Field("speed", &Sample::speed);
    t.Field("label", &Sample::label);
    t.Field("mood", &Sample::mood);
    t.Field("stats", &Sample::stats);
    t.Field("numbers", &Sample::numbers);
    t.Field("offset", &Sample::offset);
    t.Field("tint", &Sample::tint);
    t.Field("target", &Sample::target);
    t.Field("peer", &Sample::peer);
    t.Field("clicked", &Sample::clicked);
}
ENGINE_METHOD(Sample, Poke);

class TemplateTest : public ::testing::Test, public SceneFixture {
protected:
    TempDir dir{"horde-template-test"};
    void SetUp() override {
        engine::Assets::SetRoot(dir);
        // Tests reuse file names such as bad.json, so what an earlier one loaded must go first.
        engine::Assets::Clear();
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
};

TEST_F(TemplateTest, ReadsEveryFieldKindAndResolvesReferences) {
    // Inner's Sample gives no count, so the 11 seen later can only come from the override in
    // root.json.
    Write("child.json", R"({"type":"Template","root":{"name":"Child","components":[{"type":"Sample","count":2}],
        "children":[{"name":"Inner","components":[{"type":"Sample"}]}]}})");
    // Target paths start at the template's root, not at the object that holds them: A reaches its
    // sibling as "B". An override key is a path, a colon and a component type; ":Sample" has an
    // empty path and means the nested template's own root.
    Write("root.json", R"({"type":"Template","root":{"name":"Root","position":[1,2,3],"children":[
        {"name":"A","components":[{"type":"Sample","count":7,"speed":1.5,"label":"hi","mood":"Angry",
          "stats":{"hp":9},"numbers":[1,2,3],"offset":[0,1,0],"tint":"#FF000080","target":"B",
          "peer":"B/Nested","clicked":[{"target":"B/Nested","method":"Poke","arg":4}]}]},
        {"name":"B","children":[{"template":"child.json","name":"Nested","position":[5,0,0],
          "overrides":{"Inner:Sample":{"count":11},":Sample":{"label":"over"}}}]}]}})");
    auto* tmpl = engine::Assets::Get<engine::Template>("root.json");
    ASSERT_NE(tmpl, nullptr);
    engine::SceneObject* root = engine::Instantiate(*tmpl);
    ASSERT_NE(root, nullptr);
    auto* a = root->Find("A")->GetComponent<Sample>();
    EXPECT_EQ(a->count, 7);
    EXPECT_FLOAT_EQ(a->speed, 1.5f);
    EXPECT_EQ(a->mood, Mood::Angry);
    EXPECT_EQ(a->stats.hp, 9);
    EXPECT_EQ(a->numbers, (std::vector<int>{1, 2, 3}));
    // The last two digits of the tint are its alpha: hexadecimal 80 is 128, out of 255.
    EXPECT_NEAR(a->tint.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(a->target.get(), root->Find("B"));
    auto* nested = root->Find("B/Nested")->GetComponent<Sample>();
    EXPECT_EQ(a->peer.get(), nested);
    EXPECT_EQ(nested->label, "over");
    EXPECT_EQ(root->Find("B/Nested/Inner")->GetComponent<Sample>()->count, 11);
    // Root stands at x = 1, B adds nothing and Nested is at 5 within it, so its world position is
    // 6.
    EXPECT_FLOAT_EQ(root->Find("B/Nested")->position().x, 6.f);
    a->clicked.Invoke();
    // The argument 4 from the JSON reached Poke on the component that the call's path names.
    EXPECT_EQ(nested->pokes, 4);
}

// A part built onto an object that already has a child of its own: the part's children come
// first, its references resolve, and a root that would rename the object adds nothing.
TEST_F(TemplateTest, APartIsBuiltOntoAnExistingObject) {
    // The paths R and P/Q are resolved from the object the part is built onto, whatever that
    // object is called.
    Write("part.json", R"({"type":"Template","root":{"components":[{"type":"Sample","target":"R","peer":"P/Q"}],
        "children":[{"name":"P","children":[{"name":"Q","components":[{"type":"Sample","count":3}]}]},{"name":"R"}]}})");
    Write("named.json", R"({"type":"Template","root":{"name":"Renamed","children":[{"name":"P"}]}})");
    engine::SceneObject& object = scene.CreateObject("Object");
    engine::SceneObject& own = scene.CreateObject("Own", &object);
    ASSERT_TRUE(engine::InstantiateInto(*engine::Assets::Get<engine::Template>("part.json"), object));
    ASSERT_EQ(object.children().size(), 3u);
    EXPECT_EQ(object.children()[0]->name(), "P");
    EXPECT_EQ(object.children()[1]->name(), "R");
    // The object's own child moves behind the two from the part, and it is still the same object.
    EXPECT_EQ(object.children()[2], &own);
    const auto* sample = object.GetComponent<Sample>();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->target.get(), object.children()[1]);
    EXPECT_EQ(sample->peer->count, 3);

    engine::LogCapture log;
    EXPECT_FALSE(engine::InstantiateInto(*engine::Assets::Get<engine::Template>("named.json"), own));
    EXPECT_TRUE(log.Contains("named.json: /root/name: expected components and children alone"));
    // Destroyed objects are freed when a frame runs, so a child built and then discarded would be
    // gone by the check below.
    Frames(1);
    EXPECT_TRUE(own.children().empty());
    EXPECT_EQ(own.name(), "Own");
}

TEST_F(TemplateTest, BadDataNamesFileAndPointer) {
    struct Case {
        const char* json;
        // Matched as a part of an error, so a case may give only the piece it is about. Columns
        // count from 1 and may lie just past the text: the unfinished document of 26 characters
        // breaks at column 27.
        const char* message;
    } cases[] = {
        {R"({"type":"Template","root":{"components":[{"type":"Sample","count":"x"}]}})",
         "bad.json: /root/components/0/count: expected an integer"},
        {R"({"type":"Template","root":{"components":[{"type":"Nope"}]}})",
         "bad.json: /root/components/0/type: expected a registered component type"},
        {R"({"type":"Template","root":{"components":[{"type":"Sample","mood":"Sad"}]}})",
         "bad.json: /root/components/0/mood: expected one of Calm, Angry"},
        {R"({"type":"Template","root":{"components":[{"type":"Sample","target":"Missing"}]}})",
         "bad.json: /root/components/0/target: expected \"Missing\" to name an object"},
        {R"({"type":"Template","root":{"components":[{"type":"Sample","clicked":[{"target":5,"method":"Poke"}]}]}})",
         "bad.json: /root/components/0/clicked/0/target: expected the path of an object, as a string"},
        {R"({"type":"Template","root":{"components":[{"type":"Sample","clicked":[{"target":"B"}]}]}})",
         "bad.json: /root/components/0/clicked/0: expected a call with a \"method\" name"},
        {R"({"type":"Template","root":{"components":[{"type":"Sample","bogus":1}]}})",
         "bad.json: /root/components/0/bogus: expected a field of Sample"},
        {R"({"type":"Template","root":{"children":[{"template":"bad.json"}]}})", "no cycle of assets"},
        {R"({"type":"Template","root":)", "bad.json: /: expected valid JSON (it breaks at line 1, column 27)"},
        {"{\n  \"type\": \"Template\",\n  \"root\": {\"name\": x}\n}", "(it breaks at line 3, column 20)"},
        {"x", "bad.json: /: expected valid JSON (it breaks at line 1, column 1)"},
        {"{\n\n", "(it breaks at line 3, column 1)"},
        // Values that do not fit their field's type.
        {R"({"type":"Template","root":{"position":[1e39,0,0]}})",
         "bad.json: /root/position/0: expected a number in the range of a 32-bit float"},
        {R"({"type":"Template","root":{"scale":-1e39}})",
         "bad.json: /root/scale: expected a number in the range of a 32-bit float"},
        {R"({"type":"Template","root":{"components":[{"type":"Sample","speed":3.5e38}]}})",
         "bad.json: /root/components/0/speed: expected a number in the range of a 32-bit float"},
        {R"({"type":"Template","root":{"components":[{"type":"Sample","count":3000000000}]}})",
         "bad.json: /root/components/0/count: expected an integer in the range of its field"},
        {R"({"type":"Template","root":{"components":[{"type":"Sample","count":-2147483649.0}]}})",
         "bad.json: /root/components/0/count: expected an integer in the range of its field"},
        {R"({"type":"Template","root":{"components":[{"type":"Sample","mood":4294967296}]}})",
         "bad.json: /root/components/0/mood: expected one of Calm, Angry"},
        {R"({"type":"Template","root":{"layer":4294967296}})", "bad.json: /root/layer: expected a defined layer name"},
    };
    // The range cases sit just outside their types. 3.5e38 is above the largest float, about
    // 3.4e38, and -2147483649 is one below the smallest 32-bit integer. 4294967296 is 2 to the
    // power 32: cut to 32 bits it would become 0 and pass for Calm, or for layer 0.
    for (const Case& c : cases) {
        // Each case is written under the same name, so the one before must be forgotten.
        engine::Assets::Clear();
        Write("bad.json", c.json);
        engine::LoadContext ctx{"bad.json"};
        EXPECT_EQ(engine::Assets::Load("bad.json", ctx), nullptr) << c.json;
        ASSERT_FALSE(ctx.errors().empty()) << c.json;
        bool found = false;
        // The wanted message may be at any place in the list, since a document can have more than
        // one error.
        for (const auto& e : ctx.errors()) found |= e.find(c.message) != std::string::npos;
        EXPECT_TRUE(found) << ctx.errors()[0] << "\nwanted: " << c.message;
    }
}

TEST_F(TemplateTest, NestingIsCountedOutsideStringsOnly) {
    // Builds a document with depth arrays inside its outer object. The text of inside goes into a
    // string unescaped, so a case can place quotes and backslashes where the depth count has to
    // read them correctly.
    const auto nested = [](int depth, const std::string& inside) {
        return R"({"type":"Template","root":{"name":")" + inside + R"("},"deep":)" + std::string(depth, '[') +
               std::string(depth, ']') + "}";
    };
    const std::string tooDeep = "JSON nested at most 128 levels deep";
    struct Case {
        std::string json;
        // False says only that depth was not the complaint. Such a text may still be refused for
        // something else, like the sixth case, which is not valid JSON at all.
        bool refused;  // as too deep
    } cases[] = {
        {nested(127, ""), false},  // 128 with the document's own object
        {nested(128, ""), true},
        {nested(1, std::string(200, '[')), false},            // brackets in a string
        {nested(1, R"(\")" + std::string(200, '{')), false},  // after an escaped quote
        {nested(1, R"(\\)") + std::string(200, '['), true},   // an escaped backslash ends no string
        {R"([\")" + std::string(200, '['), false},            // outside strings a backslash escapes nothing
        {R"({"type":"Template","root":x,"deep":)" + std::string(200, '['), true},  // too deep beyond a break
    };
    // In the fifth case the string closes after the escaped backslash, so the 200 brackets added
    // behind the document count. In the sixth the quote opens a string despite the backslash
    // before it, and the brackets are inside that string.
    for (const Case& c : cases) {
        engine::Assets::Clear();
        Write("deep.json", c.json);
        engine::LoadContext ctx{"deep.json"};
        engine::Assets::Load("deep.json", ctx);
        bool refused = false;
        for (const auto& e : ctx.errors()) refused |= e.find(tooDeep) != std::string::npos;
        EXPECT_EQ(refused, c.refused) << c.json.substr(0, 80);
    }
}

TEST_F(TemplateTest, ATemplateMakingTooManyObjectsIsRefusedBeforeAnythingIsBuilt) {
    // 1,001 objects a block, nested 200 times beside one root: 200,201 objects.
    std::string block = R"({"type":"Template","root":{"name":"Block","children":[)";
    // Each {} is an object with nothing set; the comma goes before every one but the first.
    for (int i = 0; i < 1000; ++i) block += std::string(i ? "," : "") + "{}";
    block += "]}}";
    std::string level = R"({"type":"Template","root":{"name":"Level","children":[)";
    for (int i = 0; i < 200; ++i) level += std::string(i ? "," : "") + R"({"template":"block.json"})";
    level += "]}}";
    Write("block.json", block);
    Write("level.json", level);
    engine::LoadContext ctx{"level.json"};
    EXPECT_EQ(engine::Assets::Load<engine::Template>("level.json", ctx), nullptr);
    // This root is a Level without a Floor, which the check registered further down would refuse
    // as well. A single error shows that the count ended the load before there was a tree to
    // check.
    ASSERT_EQ(ctx.errors().size(), 1u);
    EXPECT_EQ(ctx.errors()[0],
              "level.json: /root: expected at most 200000 scene objects in one template (it makes 200201)");
    // The block is far below the limit by itself and loads, with its root counted among the 1,001.
    EXPECT_EQ(engine::Assets::Get<engine::Template>("block.json")->objectCount, 1001u);
}

// A lower bound set for text from memory holds that text alone: the file it names is bigger
// than the bound and still loads.
TEST_F(TemplateTest, ALowerObjectLimitHoldsTheTextFromMemoryNotTheFilesItNames) {
    // Crowd makes 5 objects, its root and four children. Pair adds its own root and one more
    // child, 7 in all.
    Write("crowd.json", R"({"type":"Template","root":{"name":"Crowd","children":[{},{},{},{}]}})");
    const std::string two = R"({"type":"Template","root":{"name":"Pair","children":[{"template":"crowd.json"},{}]}})";
    engine::LoadContext refused{"pair.json"};
    refused.objectLimit = 4;
    EXPECT_EQ(engine::Assets::LoadText("pair.json", two, refused), nullptr);
    ASSERT_EQ(refused.errors().size(), 1u);
    EXPECT_EQ(refused.errors()[0], "pair.json: /root: expected at most 4 scene objects in one template (it makes 7)");
    // Crowd's 5 objects are over the lowered limit of 4, yet the file loads: the limit belongs to
    // the context of the text, not to the files it refers to.
    EXPECT_NE(engine::Assets::Get<engine::Template>("crowd.json"), nullptr);

    engine::LoadContext loaded{"pair.json"};
    // Exactly as many as the template makes, so the limit itself is still allowed.
    loaded.objectLimit = 7;
    EXPECT_NE(engine::Assets::LoadText("pair.json", two, loaded), nullptr);
    // No file stands behind this name, so the test removes it again.
    engine::Assets::Forget("pair.json");
}

// Text from memory is a view, read to its own end and no further (the fuzzing harness hands over
// its input buffer as it is, with no terminating NUL): the whole object loads, one cut a byte
// short breaks at the view's end.
TEST_F(TemplateTest, TextFromMemoryIsReadToTheEndOfItsView) {
    const std::string buffer = R"({"type":"Template","root":{"name":"Cut"}}{"beyond":1})";
    // The view stops after the first closing pair of braces. What follows in the buffer would make
    // the document invalid if the parser read on.
    const std::string_view text(buffer.data(), buffer.find("}}") + 2);
    engine::LoadContext ctx{"view.json"};
    // LoadText returns the general asset type. The cast gives null both for a failed load and for
    // an asset of another kind, and the assertion covers the two.
    const auto* tmpl = dynamic_cast<const engine::Template*>(engine::Assets::LoadText("view.json", text, ctx));
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->root, engine::json::parse(R"({"name":"Cut"})"));

    engine::LoadContext cut{"view.json"};
    // The view is 41 bytes long. Without its last brace 40 are left, so the break is reported at
    // column 41, one past the end.
    EXPECT_EQ(engine::Assets::LoadText("view.json", text.substr(0, text.size() - 1), cut), nullptr);
    EXPECT_EQ(cut.errors(),
              std::vector<std::string>{"view.json: /: expected valid JSON (it breaks at line 1, column 41)"});
    engine::Assets::Forget("view.json");
}

TEST_F(TemplateTest, TextParsesToTheLibrarysOwnDocumentAndBreaksWhereTheLibraryStops) {
    // Picked for the places where parsers differ: a repeated key, a negative zero, the largest
    // unsigned 64-bit integer and the number one above it, the smallest signed one, both exponent
    // forms and a surrogate pair.
    const std::string valid =
        R"({"a":1,"a":2,"n":[-0,0,18446744073709551615,18446744073709551616,-9223372036854775808,1.5e3,1E-2],)"
        R"("s":{"u":"\u00e9\ud83d\ude00","e":[],"o":{}},"z":null,"t":true})";
    engine::json doc;
    engine::LoadContext ctx{"text.json"};
    ASSERT_TRUE(engine::Assets::ParseJson(valid, doc, ctx));
    EXPECT_EQ(doc, engine::json::parse(valid));
    // Equality compares numbers by value, so 1 equals 1.0; the printed texts differ when one side
    // holds an integer and the other a float.
    EXPECT_EQ(doc.dump(), engine::json::parse(valid).dump());  // the same kinds of number too

    // One line each, so the column is the library's own offset of the byte it stopped at.
    for (const std::string broken : {R"({"a":[1,2,})", R"({"a":"\ud800"})", R"({"a":"x)", R"({"a":1}x)",
                                     "{\"a\":\"\xff\"}", R"({"a":01})", R"({"a":tru})"}) {
        size_t offset = 0;
        try {
            // The library is expected to throw while this message is still being put together,
            // before the failure is recorded. The failure counts only if the text parses.
            ADD_FAILURE() << broken << " parsed as " << engine::json::parse(broken).dump();
        } catch (const engine::json::parse_error& e) {
            offset = e.byte;
        }
        // The library counts bytes from 1, so 0 means that nothing was caught.
        ASSERT_GT(offset, 0u) << broken;
        engine::LoadContext refused{"text.json"};
        EXPECT_FALSE(engine::Assets::ParseJson(broken, doc, refused)) << broken;
        EXPECT_EQ(refused.errors(),
                  std::vector<std::string>{"text.json: /: expected valid JSON (it breaks at line 1, column " +
                                           std::to_string(offset) + ")"})
            << broken;
    }
    // A number beyond a double is the library's range error, at the end of the number.
    engine::LoadContext overflow{"text.json"};
    // The library reports this with another exception type than parse_error, which is why it is
    // not one of the cases in the loop. The number's last digit is the tenth character.
    EXPECT_FALSE(engine::Assets::ParseJson(R"({"a":1e400})", doc, overflow));
    EXPECT_EQ(overflow.errors(),
              std::vector<std::string>{"text.json: /: expected valid JSON (it breaks at line 1, column 10)"});
}

TEST_F(TemplateTest, AssetPathsStayInsideTheFolder) {
    engine::LoadContext ctx{"x"};
    // One path climbs out of the root folder, the other is absolute; both are refused with an
    // error in the context.
    EXPECT_EQ(engine::Assets::Load("../etc/passwd", ctx), nullptr);
    EXPECT_EQ(engine::Assets::Load("/etc/passwd", ctx), nullptr);
    EXPECT_FALSE(ctx.ok());
}

}  // namespace

namespace {

// A whole-tree rule: a root named "Level" needs a child named "Floor".
[[maybe_unused]] const bool kLevelCheck =
    (engine::AddTemplateCheck([](engine::SceneObject& root, engine::LoadContext& ctx) {
         // The text completes a message that begins with "expected", so it names what should be
         // there and not what is wrong.
         if (root.name() == "Level" && !root.FindChild("Floor")) ctx.Fail("a Level root with a child named Floor");
     }),
     true);

TEST_F(TemplateTest, WholeTreeChecksRefuseATemplateAtLoad) {
    Write("good.json", R"({"type":"Template","root":{"name":"Level","children":[{"name":"Floor"}]}})");
    Write("bad.json", R"({"type":"Template","root":{"name":"Level","children":[{"name":"Roof"}]}})");
    // The good template goes through the same check, which shows that the refusal below comes from
    // the missing Floor and not from the name Level.
    EXPECT_NE(engine::Assets::Get<engine::Template>("good.json"), nullptr);
    engine::LoadContext ctx{"bad.json"};
    EXPECT_EQ(engine::Assets::Load<engine::Template>("bad.json", ctx), nullptr);
    ASSERT_EQ(ctx.errors().size(), 1u);
    EXPECT_EQ(ctx.errors()[0], "bad.json: /: expected a Level root with a child named Floor");
}

[[maybe_unused]] const bool kShedCheck =
    (engine::AddTemplateCheck([](engine::SceneObject& root, engine::LoadContext& ctx) {
         // Unlike Fail, Warn leaves the load successful, and its text is reported as written,
         // without "expected" before it.
         if (root.name() == "Shed") ctx.Warn("a shed, kept");
     }),
     true);

TEST_F(TemplateTest, AWarningKeepsTheTemplateAndReachesWhoeverLoadsIt) {
    Write("shed.json", R"({"type":"Template","root":{"name":"Shed"}})");
    // Sorted first, the yard meets the shed before the shed's own turn.
    Write("a_yard.json", R"({"type":"Template","root":{"name":"Yard","children":[{"template":"shed.json"}]}})");
    std::vector<std::string> warnings;
    EXPECT_TRUE(engine::Assets::ValidateAll(&warnings).empty());
    // The shed is loaded on behalf of the yard and also validated itself, yet its warning appears
    // once, under its own file name and not the yard's.
    EXPECT_EQ(warnings, std::vector<std::string>{"shed.json: /: a shed, kept"});
    // A warning in a nested template does not keep the outer one from loading.
    EXPECT_NE(engine::Assets::Get<engine::Template>("a_yard.json"), nullptr);
}

}  // namespace
