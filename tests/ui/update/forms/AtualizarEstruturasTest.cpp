// The update screen asks before bringing a database back to an older
// program, skips that check after modules were activated, and records the
// program's version once the update ran.
#include "core/base/Contexto.h"
#include "core/base/VersionKelpo.h"
#include "core/update/ExecucaoAtualizacao.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "ui/update/forms/FrmAtualizarEstruturas.h"
#include "ui/update/forms/FrmSenhaMestre.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace kelpo::ui::update {
namespace {

// Messages and questions in order; a question takes its default answer.
struct Roteiro : core::IInteracao {
  QStringList falas;
  void mensagem(const QString& texto, const QString&) override { falas << texto; }
  core::TResposta pergunta(const QString& texto, const QString&, core::TResposta padrao) override {
    falas << (padrao == core::TResposta::Nao ? u"?(Não) "_qs : u"?(Sim) "_qs) + texto;
    return padrao;
  }
};

class AtualizarEstruturas : public test::PrimeiroInicioTeste {
 protected:
  void SetUp() override {
    iniciar();
    ASSERT_FALSE(HasFatalFailure());
    ctx.interacao = &roteiro;
    escopo = std::make_unique<core::TContextoScope>(ctx);
  }
  void versaoBanco(const QString& versao, int modulosCheck = 0) {
    c().Execute("delete from bancoDados");
    c().Execute(QStringLiteral("insert into bancoDados (versao, modulosCheck) values ('%1', %2)")
                    .arg(versao)
                    .arg(modulosCheck));
  }
  const QString programa = core::versionkelpo::TVersion().getVersaoAplicacao();
  const core::TRecVersao p = core::versaoNumerica(programa);
  Roteiro roteiro;
  core::TContexto ctx;
  std::unique_ptr<core::TContextoScope> escopo;
};

TEST_F(AtualizarEstruturas, AnOlderProgramNeedsTheMasterPasswordOrAConfirmation) {
  // An older major version: the master password; a wrong one is refused and
  // the prompt cancelled, so nothing changes.
  const QString maior = QStringLiteral("%1.0.0").arg(p.versao + 1);
  versaoBanco(maior);
  auto tela = widgets::Form::create<TFormAtualizaEstruturas>();
  EXPECT_EQ(tela->lblVelhaVersao->text(), maior);
  bool promptVisto = false;
  QTimer::singleShot(0, [&] {
    auto* prompt = qobject_cast<TFormSenhaMestre*>(QApplication::activeModalWidget());
    ASSERT_NE(prompt, nullptr);
    promptVisto = true;
    prompt->txtSenha->setText(u"errada"_qs);
    prompt->btnSalvar->click();
    ASSERT_EQ(QApplication::activeModalWidget(), prompt);  // stays open
    prompt->btnCancelar->click();
  });
  tela->btnSalvar->click();
  EXPECT_TRUE(promptVisto);
  EXPECT_EQ(roteiro.falas, QStringList{u"Senha inválida"_qs});
  EXPECT_EQ(texto("select versao from bancoDados"), maior);

  // An older release: a question with No preselected.
  roteiro.falas.clear();
  const QString release = QStringLiteral("%1.%2.%3").arg(p.versao).arg(p.release).arg(p.patch + 1);
  versaoBanco(release);
  tela->setCaptions();
  tela->btnSalvar->click();
  EXPECT_EQ(roteiro.falas, QStringList{u"?(Não) A versão do aplicativo está inferior a versão do banco.\n"
                                       "Confirma o downgrade da versão do banco?"_qs});
  EXPECT_EQ(texto("select versao from bancoDados"), release);
  // The program's label is the one below the other.
  EXPECT_TRUE(tela->lblNovaVersao->styleSheet().contains(QColor(Qt::red).name()));
}

TEST_F(AtualizarEstruturas, ActivatedModulesSkipTheCheckAndTheRunRecordsTheVersion) {
  versaoBanco(QStringLiteral("%1.0.0").arg(p.versao + 1), -1);
  auto tela = widgets::Form::create<TFormAtualizaEstruturas>();
  EXPECT_EQ(tela->lblVelhaVersao->text(), QString::fromUtf8(core::kModulosAtivados));
  tela->btnSalvar->click();
  for (const QString& f : roteiro.falas) EXPECT_FALSE(f.startsWith('?')) << f;
  EXPECT_EQ(texto("select versao from bancoDados"), programa);
  EXPECT_EQ(tela->lblVelhaVersao->text(), programa);
  EXPECT_TRUE(tela->lblVelhaVersao->styleSheet().contains(QColor(Qt::blue).name()));
}

}  // namespace
}  // namespace kelpo::ui::update
