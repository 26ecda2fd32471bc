#pragma once

#include <functional>
#include <map>

#include "Classes/Game/Layers/MovieLayer.h"

enum class AllClearMovieType { StageResult, TotalResult };

// One page of the ending. Pages 1 to 3 list a world's stages with their tries; page 4 has the totals.
// Its movie starts when it has entered. The movies are in AllClearLayerMovies.cpp.
class AllClearLayer : public MovieLayer<AllClearMovieType> {
public:
    using Callback = std::function<void(int page)>;

    // The ending and all-clear sheets must be loaded.
    static AllClearLayer* create(int page) { return engine::make<AllClearLayer>(page); }
    bool init(int pageNumber);

    // Called when the movie has ended.
    const Callback& getCallback() const { return callback; }
    void setCallback(Callback value) { callback = std::move(value); }
    // On the totals page: the share of tries that ended in a clear, from 1 to 100, and all tries.
    int getScore() const { return score; }
    void setScore(int value) { score = value; }
    int getTrials() const { return trials; }
    void setTrials(int value) { trials = value; }

    void startMovieAnimation() { callMovieAnimation(movieType, movieStep + 1); }

protected:
    void onEntryFinished() override { startMovieAnimation(); }

private:
    enum Tag {
        Panel,
        Header,
        StageCaption,
        StageNumber,
        StageTries,
        Hero,
        Title,
        ClearCaption,
        SumCaption,
        Sum,
        RateCaption,
        Rate,
        ClosingCaption,
    };

    // Building.
    void setSprites(int world);
    void setLastSprites();
    void countTotals();
    // From the window's centre to where the panel waits. It leaves on the other side.
    engine::Point panelOffset() const { return {page % 2 == 1 ? size().width : -size().width, 0}; }

    // Movies.
    void playStep(AllClearMovieType type, int step) override;
    void callStageResultMovie(int step);
    void callTotalResultMovie(int step);
    void showNumberLabel(int row);
    void showTotalResultLabel(int tag);
    void playThenGoOn(Node* actor, engine::Script script) { play(actor, std::move(script), movieStep + 1); }
    void endMovie();

    Callback callback;
    // By row, counted from 1.
    std::map<int, Node*> stageTexts;
    std::map<int, Node*> stageNumberLabels;
    std::map<int, Node*> trialLabels;
    int page = 0;
    int score = 0;
    int trials = 0;
};
