/*
 * Drives the local store through purchases, restarts and product queries without waiting in real
 * time. The fixture owns a temporary folder, a store whose records lie in it and the list of
 * answers that the store's delegate has given. Buy starts a purchase and ticks the core ticker
 * frame by frame, so time passes only in Step. Reopen replaces the store but keeps the folder,
 * which stands for a restart of the program.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "Core/TemporaryDirectory.h"
#include "Core/Ticker.h"
#include "Online/LocalStore.h"

namespace {

constexpr float Frame = 1.f / 60;

class LocalStore : public testing::Test {
protected:
    LocalStore() { Reopen(); }

    // The emplace destroys the old store and makes a new one over the same records file, so only
    // what was written there carries over. The delegate belongs to the store and must be bound
    // again each time, or Answers would stay empty.
    void Reopen() {
        Store.emplace(
            std::vector<FInAppPurchaseProductInfo>{{"gems", "$0.99", 0.99f, "USD"}, {"card", "$2.99", 2.99f, "USD"}},
            Records());
        Store->OnPurchaseComplete.Add([this](EInAppPurchaseState State) { Answers.push_back(State); });
    }
    std::filesystem::path Records() const { return Folder.Path() / "LocalStore.json"; }

    /// Starts a purchase and runs frames until it has been answered, or for two seconds.
    std::shared_ptr<FOnlineInAppPurchaseTransaction> Buy(const char* Product) {
        // Old answers have to go first, since the loop below ends as soon as there is one. Seconds
        // counts simulated time, so a purchase that is not answered costs about 120 steps and
        // leaves Answers empty.
        Answers.clear();
        auto Transaction = std::make_shared<FOnlineInAppPurchaseTransaction>();
        Store->BeginPurchase({.ProductIdentifier = Product}, Transaction);
        Seconds = 0;
        while (Answers.empty() && Seconds < 2) Step();
        return Transaction;
    }
    void Step() {
        GetCoreTicker().Tick(Frame);
        Seconds += Frame;
    }

    // Declared before Store, so it is destroyed after it and the records' folder outlasts the
    // store.
    FTemporaryDirectory Folder;
    std::optional<FLocalStore> Store;
    std::vector<EInAppPurchaseState> Answers;
    float Seconds = 0;
};

TEST_F(LocalStore, AnswersEachPurchaseAfterAWhileWithTheOutcomeThatWasSet) {
    // The order matters, because all cases share one store: a case without an outcome follows
    // those that set one, and its success shows that a set outcome counts for one purchase only.
    const struct {
        std::optional<ELocalPurchaseOutcome> Outcome;
        const char* Product;
        EInAppPurchaseState Answer;
    } Cases[] = {
        {{}, "gems", EInAppPurchaseState::Success},
        {ELocalPurchaseOutcome::Failed, "gems", EInAppPurchaseState::Failed},
        {ELocalPurchaseOutcome::Cancelled, "gems", EInAppPurchaseState::Cancelled},
        {ELocalPurchaseOutcome::NotAllowed, "card", EInAppPurchaseState::NotAllowed},
        {{}, "card", EInAppPurchaseState::Success},
        {{}, "unlisted", EInAppPurchaseState::Invalid},
    };
    for (const auto& Case : Cases) {
        if (Case.Outcome) Store->SetNextOutcome(*Case.Outcome);
        const auto Transaction = Buy(Case.Product);
        ASSERT_EQ(Answers, std::vector{Case.Answer}) << Case.Product;
        const bool bPaid = Case.Answer == EInAppPurchaseState::Success;
        // A transaction identifier is given out exactly when the purchase was paid for.
        EXPECT_EQ(Transaction->Product.TransactionIdentifier.empty(), !bPaid) << Case.Product;
        if (Case.Answer != EInAppPurchaseState::Invalid) {
            // Time moves in whole frames that are summed as floats, hence one frame of tolerance.
            EXPECT_GE(Seconds, FLocalStore::PurchaseSeconds - Frame) << "a payment takes a moment";
        }
    }
    EXPECT_EQ(Store->GetUnfinishedTransactions().size(), 2u) << "only the two successes were paid for";
}

TEST_F(LocalStore, IssuesUniqueTransactionsAndKeepsThemAcrossARestart) {
    const auto First = Buy("gems")->Product;
    const auto Second = Buy("gems")->Product;
    EXPECT_NE(First.TransactionIdentifier, Second.TransactionIdentifier);
    EXPECT_EQ(First.DisplayPrice, "$0.99");
    EXPECT_EQ(First.CurrencyCode, "USD");
    EXPECT_TRUE(Store->WasIssued(First.TransactionIdentifier, "gems"));
    EXPECT_FALSE(Store->WasIssued(First.TransactionIdentifier, "card")) << "for another product";
    EXPECT_FALSE(Store->WasIssued("forged", "gems"));
    EXPECT_FALSE(Store->WasIssued("", "gems"));

    Store->MarkTransactionComplete(First.TransactionIdentifier);
    struct stat Status {};
    ASSERT_EQ(::stat(Records().c_str(), &Status), 0);
    // The mask drops the file type bits. What remains must be 0600, readable and writable by its
    // owner alone.
    EXPECT_EQ(Status.st_mode & 0777, 0600u);

    Reopen();
    // The first purchase was marked complete before the restart, so only the second may come back,
    // with its price intact.
    const auto Unfinished = Store->GetUnfinishedTransactions();
    ASSERT_EQ(Unfinished.size(), 1u);
    EXPECT_EQ(Unfinished[0].TransactionIdentifier, Second.TransactionIdentifier);
    EXPECT_FLOAT_EQ(Unfinished[0].RawPrice, 0.99f);
    EXPECT_TRUE(Store->WasIssued(First.TransactionIdentifier, "gems")) << "finished ones are still known";
    Store->MarkTransactionComplete(Second.TransactionIdentifier);
    Reopen();
    EXPECT_TRUE(Store->GetUnfinishedTransactions().empty());
}

TEST_F(LocalStore, AHeldPurchaseWaitsUntilItIsReleased) {
    // With nothing held, a release reports false instead of answering anything.
    EXPECT_FALSE(Store->ReleaseHeldPurchase());
    Store->SetNextOutcome(ELocalPurchaseOutcome::Held);
    // Runs the full two seconds in vain, as the purchase is held.
    const auto Transaction = Buy("card");
    EXPECT_TRUE(Answers.empty());
    EXPECT_TRUE(Store->ReleaseHeldPurchase());
    // One frame after the release is enough for the answer. The store fills in the transaction
    // that Buy returned earlier, which the last check reads.
    Step();
    EXPECT_EQ(Answers, std::vector{EInAppPurchaseState::Success});
    EXPECT_TRUE(Store->WasIssued(Transaction->Product.TransactionIdentifier, "card"));
}

TEST_F(LocalStore, AQueryAnswersLaterWithTheListedProductsOnly) {
    std::vector<bool> Answered;
    Store->OnQueryComplete.Add([&](bool bSuccess) { Answered.push_back(bSuccess); });
    const auto Read = std::make_shared<FOnlineProductInformationRead>();
    Store->QueryProducts({"card", "unlisted"}, Read);
    EXPECT_TRUE(Answered.empty());
    Step();
    // An unlisted product does not make the query fail; it is just left out of the result.
    EXPECT_EQ(Answered, std::vector{true});
    ASSERT_EQ(Read->Products.size(), 1u);
    EXPECT_EQ(Read->Products[0].DisplayPrice, "$2.99");
}

TEST(LocalStoreProducts, AreReadFromAnIniFile) {
    const FTemporaryDirectory Folder;
    // The second section has no keys at all and still counts as a product, and the dot is part of
    // the identifier.
    Folder.Write("Store.ini", "[pack.one]\nDisplayPrice=$1.50\nRawPrice=1.5\nCurrencyCode=EUR\n[pack.two]\n");
    const auto Products = FLocalStore::ReadProducts(Folder.Path() / "Store.ini");
    ASSERT_EQ(Products.size(), 2u);
    EXPECT_EQ(Products[0].Identifier, "pack.one");
    EXPECT_EQ(Products[0].DisplayPrice, "$1.50");
    EXPECT_FLOAT_EQ(Products[0].RawPrice, 1.5f);
    EXPECT_EQ(Products[0].CurrencyCode, "EUR");
    EXPECT_TRUE(FLocalStore::ReadProducts(Folder.Path() / "missing.ini").empty());
}

}  // namespace
