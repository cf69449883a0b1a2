#include "ui/pickers/forms/FrameEvento.h"

#include "PickersTeste.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Query.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/FormRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace kelpo::ui {
namespace {

class FormEventoLista : public TFormModeloLista {
  Q_OBJECT

 public:
  explicit FormEventoLista(QWidget* parent = nullptr) : TFormModeloLista(parent) {
    auto q = std::make_unique<db::Query>(core::getConnection());
    q->SetSQL(QStringLiteral("select * from fp_eventos order by codigo"));
    q->Open();
    setDataSetProprio(std::move(q));
    ++criados;
  }
  static inline int criados = 0;
};

class FrameEventoBanco : public test::PickersBanco {
 protected:
  void SetUp() override {
    PickersBanco::SetUp();
    frame = new TFrameEvento(&janela);
    janela.resize(600, 60);
    frame->resize(600, 45);
  }
  void digitar(const QString& texto) {
    frame->txtEvento->setFocus();
    frame->txtEvento->clear();
    QTest::keyClicks(frame->txtEvento, texto);
    frame->txtEventoExit();
  }
  QWidget janela;
  TFrameEvento* frame = nullptr;
};

TEST_F(FrameEventoBanco, TypedCodesArePaddedAndTheEventShown) {
  QSignalSpy selecoes(frame, &TFrameEvento::OnSelect);
  digitar(QStringLiteral("12"));
  EXPECT_EQ(frame->txtEvento->text(), "0012");
  EXPECT_EQ(frame->txtNome->text(), "Salário");
  EXPECT_EQ(frame->txtTipo->text(), "Vantagem");
  EXPECT_EQ(frame->txtReferencia->text(), "Hora");
  EXPECT_EQ(frame->Natureza(), "1000");
  EXPECT_EQ(frame->getEvento(), "0012");
  // Letters are taken upper case and unpadded; other characters never enter.
  digitar(QStringLiteral("a-b"));
  EXPECT_EQ(frame->txtEvento->text(), "AB");
  EXPECT_EQ(frame->txtTipo->text(), "Desconto");
  EXPECT_EQ(frame->Natureza(), "");
  // A letter outside the captions keeps the previous text.
  digitar(QStringLiteral("20"));
  EXPECT_EQ(frame->txtNome->text(), "INSS");
  EXPECT_EQ(frame->txtTipo->text(), "Desconto");
  EXPECT_EQ(frame->txtReferencia->text(), "Valor");
  EXPECT_EQ(selecoes.count(), 3);
}

TEST_F(FrameEventoBanco, AnEventOutsideTheFilterIsRefused) {
  frame->setFiltro(QStringLiteral("tipo = 'D'"));
  test::Respostas r{widgets::mrOk};
  digitar(QStringLiteral("12"));
  ASSERT_EQ(r.messages().size(), 1u);
  EXPECT_EQ(r.messages()[0].text, "Evento inválido.");
  EXPECT_EQ(r.messages()[0].caption, "Informação inválida");
  EXPECT_EQ(frame->txtEvento->text(), "");
  EXPECT_EQ(frame->txtNome->text(), "");
  EXPECT_EQ(frame->getEvento(), "");
}

TEST_F(FrameEventoBanco, BoundRecordIsFollowedAndWrittenWhileEdited) {
  db::MemDataSet ds;
  ds.AddField(QStringLiteral("Evento"), rtl::Variant::Type::String, 4);
  ds.CreateDataSet();
  for (const char* e : {"0012", "", "AB"}) {
    ds.Append();
    ds.FieldByName(QStringLiteral("Evento")).SetAsString(QString::fromLatin1(e));
    ds.Post();
  }
  ds.First();
  widgets::DataSource fonte(&ds);
  frame->setDataSource(&fonte);
  EXPECT_EQ(frame->txtNome->text(), "Salário");
  {
    test::Respostas r;  // browsing to an empty code: emptied without a message
    ds.Next();
    EXPECT_EQ(frame->txtEvento->text(), "");
    EXPECT_EQ(frame->txtNome->text(), "");
    ds.Next();
    EXPECT_EQ(frame->txtNome->text(), "Adiantamento");
  }
  ds.Edit();
  digitar(QStringLiteral("12"));
  EXPECT_EQ(ds.FieldByName(QStringLiteral("Evento")).AsString(), "0012");
  ds.Post();
  frame->setDataSource(nullptr);
  ds.First();
  ds.Edit();
  ds.FieldByName(QStringLiteral("Evento")).SetAsString(QStringLiteral("AB"));
  EXPECT_EQ(frame->txtEvento->text(), "0012");  // no longer bound
}

TEST_F(FrameEventoBanco, SearchCreatesTheListOnceAndShowsThePick) {
  widgets::RegisterFormClass<FormEventoLista>(QStringLiteral("TFormEventoLista"));
  FormEventoLista::criados = 0;
  frame->setHideButtons(true);
  for (const char* codigo : {"AB", "0020"}) {
    bool consulta = false, oculto = false;
    test::quandoModal([&, codigo](QWidget* w) {
      auto* lista = static_cast<FormEventoLista*>(w);
      consulta = lista->isConsulta();
      oculto = lista->isHideBotoesManutencao();
      EXPECT_TRUE(test::irPara(lista->dataSet(), QString::fromLatin1(codigo)));
      lista->btnSelecionar->click();
    });
    frame->btnFindRegistro->click();
    EXPECT_TRUE(consulta);
    EXPECT_TRUE(oculto);
    EXPECT_EQ(frame->getEvento(), QString::fromLatin1(codigo));
    frame->setHideButtons(false);  // the cached list keeps what it was given
  }
  EXPECT_EQ(FormEventoLista::criados, 1);
  widgets::UnregisterFormClass(QStringLiteral("TFormEventoLista"));

  // Without a registered list the search says so.
  TFrameEvento outro(&janela);
  EXPECT_THROW(outro.btnFindRegistroClick(), widgets::EClassNotFound);
}

TEST_F(FrameEventoBanco, HiddenPairsGiveTheNameTheirRoom) {
  janela.show();
  QApplication::processEvents();
  const int fimNome = [&] { return frame->txtNome->geometry().right(); }();
  EXPECT_EQ(frame->txtTipo->geometry().left() - fimNome - 1, 6);
  frame->setShowTipo(false);
  QApplication::processEvents();
  EXPECT_EQ(frame->txtReferencia->geometry().left() - frame->txtNome->geometry().right() - 1, 6);
  frame->setShowReferencia(false);
  QApplication::processEvents();
  EXPECT_EQ(frame->txtNome->geometry().right(), frame->width() - 1);
}

}  // namespace
}  // namespace kelpo::ui

#include "FrameEventoTest.moc"
