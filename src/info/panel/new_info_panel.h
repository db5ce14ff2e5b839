#pragma once

#include "core/globals/common_globals.h"
#include "engine/ui/scroll_view.h"
#include "info/panel/component_pictures.h"
#include "info/panel/fact_rows.h"
#include "info/panel/introduction.h"
#include "info/panel/statistics_pages.h"

namespace Zentara {

// The children of the panel's templates that code addresses by position.
namespace FactRowPart {
inline constexpr int Label = 0, Value = 1;
}
namespace ComparisonPart {
inline constexpr int Left = 0, Label = 1, Right = 2;
// Of the parent of a compared picture.
inline constexpr int Name = 2;
}  // namespace ComparisonPart
namespace ComponentIconPart {
inline constexpr int Picture = 0, Name = 1, Frame = 2;
}

// The info panel of both scenes: an object's facts, components, comparison, statistics and introduction. A scene's
// variant settles which record is stored under "ObjectInfo", and then has the sections built.
class NewInfoPanel : public Component {
public:
    Ref<Text> wikiText, ChartTitle;
    // A row's own image is its stripe.
    Template HorizontalGroupTemplate, HeaderTemplate, ComparisonGroupTemplate, ComponentItemTemplate;
    // Makes an object with a Text, for a chart's names and values.
    Template ChartText;
    Ref<Object> WikiButton, ImagesButton, CompareButton, StatisticsButton, PreviousStatsButton, NextStatsButton;
    Ref<Object> SystemInfoSection, ComponentsSection, ComponentInfoSection, StatisticsSection;
    Ref<Object> SystemInfoText, ComponentsContent, ComponentInfoText, CompareInfoText;
    Ref<ScrollView> InfoPanelContent;
    Ref<Image> Component1, Component2;

    // Raised when the rows of a record have been taken away, and when they have been built.
    Signal<> onCleared, onBuilt;
    // Raised when a page of the statistics is shown, with whether it has any rows.
    Signal<bool> onChartShown;

    // Null while no record is stored.
    std::shared_ptr<ObjectInfo> objInfo;

    // Empties the panel and loads the stored record.
    virtual void ShowInfo();
    virtual void CreateComparison();
    void CreateInfoPanelSections();
    void CheckPanels();
    void CheckComponents();
    void ResetScroll();

    // Asks for the introduction, which also sets the title. `name` may hold candidates parted by "|"; of exactly
    // two, the first one's record is fetched too. The answer to an earlier query is dropped.
    void QueryWikipedia(const std::string& name);

    void CreateStatistics();
    void ShowChart(int step);

    // Depth first; null when there is none.
    static std::shared_ptr<SystemComponent> GetCompare(const std::string& name,
                                                       const RecordList<SystemComponent>& scList);

protected:
    void OnStart() override;
    bool HasComparison() const { return !ComparisonHZGroups.empty(); }
    static const std::string& CurrentObject();

private:
    using Body = std::shared_ptr<SystemComponent>;

    void ShowIntroduction(const WikiIntro& intro);
    Object& AddRow(const Template& recipe, ObjectList& group, Object& parent);
    void AddInfopanelItem(const FactRow& row, ObjectList& group, Object& parent);
    void AddComparisonItem(const std::string& item1, const std::string& item2, const std::string& item3);

    void ComponentsParse(const RecordList<SystemComponent>& sc, const Body& massCenter);
    void AddComponentIcon(const Body& comp, const Body& massCenter);
    static void CheckComponent(Image& image, const ComponentPicture& picture);
    void CreateComponentInfo(const SystemComponent& comp, const SystemComponent* massCenter);
    void DeselectAllComponents();
    Task ScrollDown();

    void ComparisonComponentParse(const RecordList<SystemComponent>& sc);
    void Compare(const SystemComponent& comp);

    ObjectList InfoPanelHZGroups, InfoPanelComponents, InfoPanelCompHZGroups, ComparisonHZGroups;
    // Whether the next row shows its stripe.
    bool flip = true;
    std::vector<ChosenPage> functions;
    int statIndex = 0;
    Ref<Object> ChartGO;
    TaskHandle recordQuery_, introQuery_, scrolling_;
};

}  // namespace Zentara
