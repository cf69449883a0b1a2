#include "core/base/Contexto.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/FormRegistry.h"
#include "ui/menus/forms/CriarMenu.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using namespace kelpo;
using namespace kelpo::ui::menus;

namespace {

// What the recording registry saw: class, owner and the properties set
// before the screen showed.
struct Aberto {
  QString classe;
  QWidget* dono = nullptr;
  QVariantMap propriedades;
};
std::vector<Aberto> g_abertos;

class FormGravador : public widgets::Form {
 public:
  explicit FormGravador(QWidget* owner, QString classe) : widgets::Form(owner), classe_(std::move(classe)) {}
  widgets::TModalResult ShowModal() override {
    Aberto a{classe_, parentWidget(), {}};
    for (const QByteArray& nome : dynamicPropertyNames())
      a.propriedades[QString::fromLatin1(nome)] = property(nome);
    g_abertos.push_back(a);
    return widgets::mrOk;
  }

 private:
  QString classe_;
};

void registrar(const QString& classe) {
  widgets::RegisterFormClass(classe, [classe](QWidget* owner) {
    return std::unique_ptr<widgets::Form>(widgets::Form::create<FormGravador>(owner, classe));
  });
}

QAction* procurar(QWidget* menu, const QString& texto) {
  for (QAction* a : menu->actions()) {
    if (a->text() == texto) return a;
    if (a->menu())
      if (QAction* achada = procurar(a->menu(), texto)) return achada;
  }
  return nullptr;
}

struct Mensagens : core::TInteracaoSemTela {};

}  // namespace

TEST(CriarMenu, EntriesOpenTheirScreensByClassName) {
  g_abertos.clear();
  registrar(u"TFormEstatutarioLista"_qs);
  registrar(u"TFormCaged"_qs);
  Mensagens interacao;
  core::TContexto ctx;
  ctx.interacao = &interacao;
  const core::TContextoScope escopo(ctx);

  TCondicoesMenu publica;
  publica.publica = publica.publicaOuMista = true;
  const TModulo modulo(u"FP"_qs, publica);
  QWidget janela;
  QMenuBar* barra = CriarMenu(modulo, &janela);
  EXPECT_EQ(barra->parentWidget(), &janela);
  ASSERT_EQ(barra->actions().size(), 6);
  EXPECT_EQ(barra->actions().front()->text(), "&Colaboradores");

  QAction* servidores = procurar(barra, u"&Servidores / Estatutários"_qs);
  ASSERT_NE(servidores, nullptr);
  EXPECT_EQ(servidores->shortcut(), QKeySequence(u"Ctrl+S"_qs));
  EXPECT_EQ(servidores->property("imagemIndice").toInt(), 200);
  servidores->trigger();
  ASSERT_EQ(g_abertos.size(), 1u);
  EXPECT_EQ(g_abertos[0].classe, "TFormEstatutarioLista");
  EXPECT_EQ(g_abertos[0].dono, &janela);
  EXPECT_TRUE(g_abertos[0].propriedades.isEmpty());

  // the historical revision and the 2017 layout are set before showing
  procurar(barra, u"Servidores / Estatutários"_qs)->trigger();
  ASSERT_EQ(g_abertos.size(), 2u);
  EXPECT_EQ(g_abertos[1].propriedades.value(u"modoHistorico"_qs), QVariant(true));
  procurar(barra, u"&CAGED Atual(2017)"_qs)->trigger();
  ASSERT_EQ(g_abertos.size(), 3u);
  EXPECT_EQ(g_abertos[2].classe, "TFormCaged");
  EXPECT_EQ(g_abertos[2].propriedades.value(u"layout2017"_qs), QVariant(true));

  // an unregistered class opens nothing and says so
  procurar(barra, u"&Funcionários"_qs)->trigger();
  EXPECT_EQ(g_abertos.size(), 3u);
  EXPECT_EQ(interacao.mensagens(), QStringList{u"Classe \"TFormFuncionarioLista\" inexistente."_qs});

  // greyed entries stay greyed; administrator entries carry tag 1
  TCondicoesMenu privada;
  QMenuBar* outra = CriarMenu(TModulo(u"FP"_qs, privada), &janela);
  EXPECT_FALSE(procurar(outra, u"Regime próprio (RPPS)"_qs)->isEnabled());
  QMenuBar* admin = CriarMenu(TModulo(u"Torvik"_qs, privada), &janela);
  QAction* sessoes = procurar(admin, u"C&onsultar conexões ativas"_qs);
  ASSERT_NE(sessoes, nullptr);
  EXPECT_EQ(sessoes->property("tag").toInt(), 1);

  widgets::UnregisterFormClass(u"TFormEstatutarioLista"_qs);
  widgets::UnregisterFormClass(u"TFormCaged"_qs);
}

TEST(CriarMenu, ToolbarButtonsRunTheirEntriesAndTheAdministratorPass) {
  g_abertos.clear();
  registrar(u"TFormCalculoPeriodo"_qs);
  registrar(u"TFormAtualizaEstruturas"_qs);
  TCondicoesMenu privada;
  QWidget janela;
  QWidget barra(&janela);
  auto* calculo = new QPushButton(&barra);
  calculo->setObjectName(u"btnProcCalcFolha"_qs);
  auto* outro = new QPushButton(&barra);
  outro->setObjectName(u"btnNaoListado"_qs);
  bool eventoProprio = false;
  QObject::connect(outro, &QPushButton::clicked, [&] { eventoProprio = true; });
  CriarMenu(TModulo(u"FP"_qs, privada), &janela, &barra, false);
  calculo->click();
  outro->click();
  EXPECT_EQ(g_abertos.size(), 1u);
  EXPECT_EQ(g_abertos[0].classe, "TFormCalculoPeriodo");
  EXPECT_TRUE(eventoProprio);  // a button not listed keeps its own event

  // the built-in administrator in the basic registers
  QWidget barraAdmin(&janela);
  auto* estrutura = new QPushButton(&barraAdmin);
  estrutura->setObjectName(u"btnEstrutura"_qs);
  auto* cargos = new QPushButton(&barraAdmin);
  cargos->setObjectName(u"btnCargos"_qs);
  QMenuBar* admin = CriarMenu(TModulo(u"Torvik"_qs, privada), &janela, &barraAdmin, true);
  EXPECT_FALSE(procurar(admin, u"&Verificar estrutura do banco de dados"_qs)->isEnabled());
  EXPECT_TRUE(procurar(admin, u"C&onsultar conexões ativas"_qs)->isEnabled());
  EXPECT_TRUE(procurar(admin, u"&Cadastros"_qs)->isEnabled());  // submenus stay
  EXPECT_TRUE(estrutura->isEnabled());
  EXPECT_FALSE(cargos->isEnabled());
  estrutura->click();
  EXPECT_EQ(g_abertos.back().classe, "TFormAtualizaEstruturas");
  // any other user keeps every entry
  QMenuBar* comum = CriarMenu(TModulo(u"Torvik"_qs, privada), &janela, &barraAdmin, false);
  EXPECT_TRUE(procurar(comum, u"&Verificar estrutura do banco de dados"_qs)->isEnabled());
  EXPECT_TRUE(cargos->isEnabled());
  widgets::UnregisterFormClass(u"TFormCalculoPeriodo"_qs);
  widgets::UnregisterFormClass(u"TFormAtualizaEstruturas"_qs);
}
