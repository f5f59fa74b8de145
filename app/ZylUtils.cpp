#include "ZylUtils.h"

#include "ZylBddGraviteManager.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylBddScenariosManager.h"
#include "ZylCriticite.h"

#include <QRandomGenerator>

namespace {

const char *const palette[] = {
    "#5d8aa8", "#00308f", "#72a0c1", "#a32638", "#f0f8ff", "#e32636", "#c46210", "#efdecd",
    "#e52b50", "#ffbf00", "#ff7e00", "#ff033e", "#000", "#fff", "#f00", "#0f0",
    "#00f", "#ff0", "#0ff", "#f00", "#f0f", "#4c3232", "#577acf", "#6da520",
    "#7a4574", "#1b5047", "#d37c16", "#577acf", "#6650a8", "#237e1f", "#53333e", "#53a5d6",
    "#a0ac1b", "#744481", "#1a5738", "#53333e", "#da390f", "#4d56af", "#43851c", "#5a354e",
    "#4ed7dd", "#b28b16", "#634388", "#43851c", "#195d24", "#e08f99", "#4a77b6", "#6a8b19",
    "#613561", "#49e4b6", "#b95611", "#4a77b6", "#4b428f", "#246417", "#e78cb6", "#47a0bd",
    "#928c15", "#573568", "#43ea81", "#e78cb6", "#c0190b", "#405295", "#416b15", "#ee88d9",
    "#43c3b8", "#996511", "#48356e", "#416b15", "#3df144", "#c77c8f", "#3e719c", "#627213",
    "#e683f5", "#3eca8f", "#a0370d", "#3e719c", "#353575", "#70f837", "#cd79ab", "#3b97a3",
    "#786610", "#3c274e", "#39d15e", "#cd79ab", "#a66b6e", "#344c7c", "#39510f", "#d476cd",
    "#38aa91", "#7f450d", "#312855", "#39510f", "#43d834", "#ad6a84", "#326883", "#56580e",
    "#c073db", "#34b16c", "#861d09", "#326883", "#282f5c", "#79de2e", "#b4689e", "#308989",
    "#5f460b", "#9e6fe2", "#30b740", "#b4689e", "#8d5962", "#284362", "#b8e528", "#b666bb",
    "#2e906e", "#662b09", "#746ae9", "#b8e528", "#4bbe2b", "#945877", "#275c69", "#ecd921",
    "#9d63c1", "#2b974d", "#6c0906", "#275c69", "#658aef", "#7ec526", "#9a5790", "#267066",
    "#f3961a", "#7d60c8", "#299e27", "#9a5790", "#734755", "#60b9f6", "#b8cc21", "#9456a1",
    "#247750", "#f94912", "#5c62cf", "#b8cc21", "#50a423", "#7a4768", "#1c4c4f", "#d2aa1b",
    "#7d54a8", "#227d34", "#533538", "#1c4c4f", "#5889d6", "#7fab1f", "#81477f", "#1c5647",
    "#d96c14", "#5f51af", "#2d841f", "#81477f", "#5a3646", "#53b7dc", "#b2b01a", "#734687",
    "#1b5d35", "#e0250e", "#4e61b5", "#b2b01a", "#518b1c", "#603757", "#4ee3db", "#b98015",
    "#5f458e", "#1a641f", "#e791a4", "#4ee3db", "#4b85bc", "#7b9219", "#623867", "#49eaab",
    "#c04710", "#454395", "#2e6b18", "#623867", "#ed8dc3", "#47b1c3", "#988615", "#56386e",
    "#43f172", "#c68182", "#415d9c", "#988615", "#4d7115", "#f489e9", "#43cab1", "#9f5b10",
    "#453775", "#48f83c", "#cd7e9a", "#43cab1", "#3f7fa3", "#727813", "#45294e", "#3ed084",
    "#a6280b", "#363d7b", "#2a5111", "#45294e", "#d47bb8", "#3ca7a9", "#7f6110", "#3c2a54",
    "#39d750", "#ad6e77", "#355782", "#7f6110", "#445810", "#d878db", "#38b08a", "#863c0c",
    "#2f2a5b", "#54de33", "#b36c8e", "#38b08a", "#337589", "#5e590e", "#ba74e1", "#34b762",
    "#8c1008", "#2a3762", "#8de52d", "#ba74e1", "#ba6aab", "#319086", "#65410b", "#9570e8",
    "#30be32", "#935c6b", "#294d69", "#65410b", "#cfec27", "#b467c1", "#2e9668", "#6c2308",
    "#6b6eef", "#5bc42b", "#9a5b81", "#2e9668", "#28686f", "#f2ca20", "#9864c8", "#2b9d45",
    "#734a4d", "#6699f6", "#91cb26", "#9864c8", "#a1599d", "#277663", "#f98318", "#7561cf",
    "#35a427", "#7a4a5d", "#1e404f", "#f98318", "#cfd220", "#9157a7", "#257d4b", "#521005",
    "#5d6fd5", "#5fab23", "#804a72", "#257d4b", "#1e5654", "#d99c1a", "#7855ae", "#22842c",
    "#59383f", "#5898dc", "#91b21f", "#7855ae", "#834987", "#1d5d46", "#df5a13", "#5852b5",
    "#398a1f", "#60394e", "#53c9e3", "#df5a13", "#b8a61a", "#72488e", "#1c6332", "#e60e0c",
    "#4f6ebc", "#5f911c", "#673a61", "#1c6332", "#4eead1", "#bf7314", "#5b4795", "#1d6a1a",
    "#ed92b0", "#4c95c2", "#8c9818", "#5b4795", "#633a6d", "#48f09e", "#c6360e", "#454b9b",
    "#397118", "#f48ed1", "#47c3c9", "#c6360e", "#9f7d14", "#553a74", "#42f762", "#cd838b",
    "#4269a2", "#5a7816", "#4d2a4d", "#42f762", "#43d0a8", "#a64f0f", "#42397b", "#1d5113",
    "#d380a6", "#3f8ea9", "#7e7b13", "#42397b", "#472b54", "#3ed778", "#ac190a", "#384782",
    "#345712", "#da7dc6", "#3cb0a7", "#ac190a", "#855a0f", "#3c2c5b", "#38de40", "#b37080",
    "#366289", "#515e10", "#d579e1", "#38de40", "#38b683", "#8c310b", "#2c2c61", "#65e433",
    "#ba6e9a", "#34838f", "#65570d", "#2c2c61", "#b475e8", "#34bd57", "#935f61", "#2b3f68",
    "#a3eb2c", "#c16cb9", "#319681", "#935f61", "#6c3c0b", "#8b70ee", "#3bc42f", "#995e74",
    "#2b586f", "#e9f225", "#b069c7", "#3bc42f", "#2e9d61", "#721a08", "#6b7cf5", "#6dcb2a",
    "#a05d8c", "#297676", "#f9b91e", "#6b7cf5", "#9165ce", "#2ba43a", "#794d54", "#20354f",
    "#a6d125", "#a45ba7", "#277c60", "#794d54", "#522307", "#6b62d5", "#42aa27", "#804d66",
    "#204a55", "#d8c91f", "#8e59ae", "#42aa27", "#258345", "#590805", "#5d7ddc", "#70b123",
    "#874c7d", "#1f5c54", "#df8c18", "#5d7ddc", "#7256b5", "#238a22", "#603b46", "#59a9e2",
    "#a5b81e", "#824b8d", "#1e6343", "#603b46", "#e64611", "#5358bb", "#45911f", "#663c57",
    "#54dde9", "#bf9c19", "#6f4a94", "#45911f", "#1d6a2c", "#ed989f", "#507bc2", "#6f981c",
    "#6d3c6b", "#4ef0c7", "#c56413", "#507bc2", "#56489b", "#26701b", "#f394bc", "#4ca5c9",
    "#9e9e18", "#633c74", "#48f790", "#f394bc", "#cc240d", "#4656a2", "#447718", "#4d2c45",
    "#48d0c9", "#a57413", "#533c7b", "#447718", "#155019", "#d38595", "#4376a8", "#697e15",
    "#502d53", "#43d69e", "#ac420e", "#4376a8", "#3d3b81", "#255713", "#da82b2", "#409daf",
    "#857612", "#472e5a", "#3edd6b", "#da82b2", "#b37474", "#395188", "#3f5e12", "#e07ed5",
    "#3db6a1", "#8b510e", "#3a2e61", "#3f5e12", "#40e438", "#b9728a", "#376f8f", "#5e6410",
    "#d07ae7", "#38bd79", "#92250a", "#376f8f", "#2e3368", "#79eb32", "#c070a6", "#359396",
    "#6b530d", "#ac76ee", "#34c44a", "#c070a6", "#996169", "#2d496f", "#baf12b", "#c66dc7",
    "#329c7c", "#72340a", "#8071f5", "#baf12b", "#4bca2f", "#a0607e", "#2c6475", "#f8ed24",
    "#ab6ace", "#2fa359", "#790f07", "#2c6475", "#212b4e", "#7fd12a", "#a75f98", "#2a7c74",
    "#523509", "#8a66d4", "#2baa2f", "#a75f98", "#7f4f5c", "#223e55", "#bcd824", "#a25dad",
    "#28835c", "#581e07", "#6264db", "#bcd824", "#51b127", "#864f70", "#21555c", "#dfbc1d",
    "#8a5bb4", "#268a3d", "#5f3d3f", "#21555c", "#5e8ce2", "#82b722", "#8d4f89", "#206254",
    "#e57b17", "#6b58bb", "#2d9023", "#8d4f89", "#663e4e", "#59bbe9", "#babe1d", "#814d94",
    "#1f6940", "#ec310f", "#5464c2", "#babe1d", "#53971f", "#6d3f60", "#53f0ed", "#c59017",
    "#6b4c9b", "#1d7026", "#f399aa", "#53f0ed", "#518ac8", "#7f9e1b", "#703f73", "#4ef6bb",
    "#cc5411", "#4f4aa1", "#30771b", "#703f73", "#fa95c9", "#4cb6cf", "#a59617", "#633e7a",
    "#165028", "#d3100b", "#4761a8", "#a59617", "#517e18", "#532f4e", "#48d6c1", "#ab6912",
    "#503e81", "#175615", "#d986a0", "#48d6c1", "#4484af", "#798415", "#52305a", "#43dd93",
    "#b2330d", "#3c4188", "#2e5d14", "#52305a", "#e083bf", "#41aeb6", "#8b6f12", "#473061",
    "#3de35c", "#b9767d", "#3a5c8e", "#8b6f12", "#4a6412", "#e77fe5", "#3dbc9a", "#92470e",
    "#383067", "#51ea37", "#c07495", "#3dbc9a", "#387c95", "#6b6910", "#ca7bee", "#38c36f",
    "#991809", "#2f3b6e", "#8df131", "#ca7bee", "#c672b3", "#369c95", "#714e0d", "#a377f4",
    "#34ca3d", "#9f6472", "#2e5375", "#714e0d", "#d2f82a", "#c36fcd", "#32a376", "#782c0a",
    "#24234e", "#5bd12e", "#a66389", "#32a376", "#2d717c", "#51470b", "#a66bd4", "#2faa50",
    "#7f5253", "#233355", "#93d729", "#a66bd4", "#ad61a5", "#2b8272", "#583209", "#8167db",
    "#34b02b", "#865265", "#23485b", "#583209", "#d4de23", "#a05fb4", "#298956", "#5f1606",
    "#6371e2", "#61b726", "#8d527b", "#298956", "#226162", "#e5ad1c", "#855cba", "#269035",
    "#654046", "#5e9ce8", "#95be21", "#855cba", "#915193", "#216952", "#ec6815", "#6359c1",
    "#399723", "#6c4156", "#59ceef", "#ec6815", "#c5b91c", "#7f4f9a", "#20703b", "#f21a0d",
    "#5571c8", "#629d1f", "#73416a", "#20703b", "#53f6e3", "#cb8216", "#674da1", "#1e761f",
    "#f99bb5", "#5199cf", "#92a41b", "#674da1", "#71417a", "#184f37", "#d24210", "#4b4ea8",
    "#3b7d1b", "#533146", "#4dc9d5", "#d24210", "#ab8d16", "#614080", "#175625", "#d98b91",
    "#486eae", "#5f8418", "#593257", "#175625", "#48dcb8", "#b25c11", "#4c3f87", "#1e5d16",
    "#e088ac", "#4594b5", "#8a8b15", "#4c3f87", "#533260", "#42e386", "#b9230c", "#3e4a8e",
    "#386414", "#e685cd", "#41bcb8", "#b9230c", "#916711", "#463267", "#3dea4c", "#bf7887",
    "#3c6895", "#576a12", "#e581ed", "#3dea4c", "#3dc391", "#983c0d", "#35326e", "#64f136",
    "#c676a1", "#398b9c", "#716510", "#35326e", "#c37cf4", "#38c963", "#9f0908", "#314474",
    "#a3f730", "#cd73c1", "#36a291", "#9f0908", "#78470d", "#2f254d", "#39d033", "#a6667b",
    "#305f7b", "#4b510d", "#bf70d4", "#39d033", "#33a96e", "#7f2209", "#252954", "#6dd72e",
    "#ac6594", "#2e7e82", "#57440b", "#252954", "#9f6cda", "#2fb045", "#85555b", "#253b5b",
    "#a8de28", "#b363b3", "#2c896e", "#85555b", "#5e2c09", "#7768e1", "#42b72b", "#8c556e",
    "#255262", "#e4dc21", "#9c60ba", "#42b72b", "#298f50", "#650e06", "#647fe8", "#72bd26",
    "#935486", "#246863", "#eb9d1a", "#647fe8", "#7e5dc1", "#26962b", "#6c434d", "#5eadef",
    "#a9c421", "#91539a", "#226f4f", "#6c434d", "#f25413", "#5a5ac8", "#479d23", "#73445f",
    "#59e2f5", "#cbad1b", "#7c51a0", "#479d23", "#207636", "#f9a1a5", "#567ece", "#72a41f",
    "#794475", "#1a4f44", "#d27315", "#567ece", "#614fa7", "#267d1e", "#52323e", "#52aad5",
    "#a5ab1a", "#714380", "#195635", "#52323e", "#d82f0e", "#4c59ae", "#47831b", "#59334e",
    "#4ddcdb", "#b18315", "#5e4287", "#47831b", "#185c20", "#df8d9b", "#497bb5", "#6e8a18",
    "#5e3460", "#48e3ae", "#b84e10", "#497bb5", "#47418e", "#276317", "#e68ab9", "#45a4bb",
    "#918614", "#533466", "#42e979", "#bf100a", "#3f5594", "#436a15", "#ed86dc", "#41c2b1",
    "#985e10", "#44346d", "#3df03c", "#c67b91", "#3d759b", "#667112", "#e082f4", "#3dc988",
    "#9f2f0c", "#343774", "#78f735", "#cc78ad", "#3a9aa2", "#77610f", "#39264d", "#38d056",
    "#a56a6f", "#334e7b", "#3b500f", "#d375d0", "#37a98b", "#7e3f0c", "#2e2754", "#49d733",
    "#ac6885", "#316b82", "#57560d", "#ba71da", "#33af65", "#851608", "#27305a", "#80dd2d",
    "#b367a1", "#2f8883", "#5e410b", "#976de1", "#ffae42", "#ffef00", "#fefe33", "#0014a8",
    "#2c1608",
};

// Columns of a scenario row and of the index and gravity grids.
const int scenarioDangerColumn = 1;
const int scenarioSystemeColumn = 2;
const int scenarioConsequenceColumn = 13;
const int indexCodeColumn = 2;
const int graviteSubIndexColumn = 3;

const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
const int alphabetSize = 62;

QString cellText(const ZylGridRow &row, int column)
{
    return column >= 0 && column < row.size() ? row.at(column).value().toString() : QString();
}

} // namespace

namespace ZylUtils {

QStringList getColorList()
{
    QStringList colors;
    colors.reserve(int(sizeof(palette) / sizeof(palette[0])));
    for (const char *color : palette)
        colors.append(QLatin1String(color));
    return colors;
}

// The global generator is seeded by the system, so identifiers differ between runs.
int randomInt(int a, int b)
{
    if (b <= a)
        return a;
    return QRandomGenerator::global()->bounded(a, b);
}

QString generateRandomId()
{
    QString id;
    for (int i = 0; i < 5; ++i)
        id.append(QLatin1Char(alphabet[QRandomGenerator::global()->bounded(alphabetSize)]));
    return id;
}

int gridValueAt(const ZylGrid &grid, int g, int v)
{
    return zylCriticiteFromAcceptabilite(grid, g, v);
}

bool isNameAvailable(const ZylGrid &grid, const QString &name)
{
    for (const ZylGridRow &row : grid) {
        if (cellText(row, 2) == name)
            return false;
    }
    return true;
}

QStringList usedValues(const ZylGrid &outer, const ZylGrid &scenarios, int keyColumn,
                       int scenarioColumn, UsedValue what)
{
    QStringList keys;
    QStringList values;
    for (const ZylGridRow &row : outer) {
        const QString key = cellText(row, keyColumn);
        for (const ZylGridRow &scenario : scenarios) {
            const QString text = cellText(scenario, scenarioColumn);
            const bool matches = what == UsedValue::Consequence ? text.left(2) == key : text == key;
            if (!matches)
                continue;
            const QString listedKey = what == UsedValue::Consequence ? text : key;
            if (keys.contains(listedKey))
                continue;
            keys.append(listedKey);
            values.append(what == UsedValue::IndexName ? cellText(row, 1) : listedKey);
            break;
        }
    }
    return values;
}

QStringList getUsedConsequences()
{
    return usedValues(ZylBddGraviteManager::getGravite(), ZylBddScenariosManager::getScenarios(),
                      graviteSubIndexColumn, scenarioConsequenceColumn, UsedValue::Consequence);
}

QStringList getUsedDangerIndexes()
{
    return usedValues(ZylBddIndexDangerManager::getIndexDanger(), ZylBddScenariosManager::getScenarios(),
                      indexCodeColumn, scenarioDangerColumn, UsedValue::IndexCode);
}

QStringList getUsedDangerNames()
{
    return usedValues(ZylBddIndexDangerManager::getIndexDanger(), ZylBddScenariosManager::getScenarios(),
                      indexCodeColumn, scenarioDangerColumn, UsedValue::IndexName);
}

QStringList getUsedSystemeIndexes()
{
    return usedValues(ZylBddIndexSystemeManager::getIndexSysteme(), ZylBddScenariosManager::getScenarios(),
                      indexCodeColumn, scenarioSystemeColumn, UsedValue::IndexCode);
}

QStringList getUsedSystemeNames()
{
    return usedValues(ZylBddIndexSystemeManager::getIndexSysteme(), ZylBddScenariosManager::getScenarios(),
                      indexCodeColumn, scenarioSystemeColumn, UsedValue::IndexName);
}

} // namespace ZylUtils
