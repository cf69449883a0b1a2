// The formula record screens offscreen: the check of the text with the caret
// at the error, the checks before saving, and what a save stores.
#include "formula/screens/forms/FrmFormula.h"

#include "fixtures/DicionarioTeste.h"
#include "fixtures/PessoasFolhaTeste.h"
#include "fixtures/QStringPrinter.h"
#include "formula/screens/forms/MacroMemo.h"
#include "platform/db/Query.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/ScriptedAnswers.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace kelpo::formula {
namespace {

class Respostas : public widgets::ScriptedAnswers {
 public:
  explicit Respostas(std::initializer_list<widgets::TModalResult> answers = {})
      : ScriptedAnswers(answers, [](const QString& what) { ADD_FAILURE() << what.toStdString(); }) {}
  QStringList textos() const {
    QStringList l;
    for (const auto& m : messages()) l << m.text;
    return l;
  }
};

class FormFormula : public ::testing::Test {
 protected:
  FormFormula() {
    banco.c().Execute(
        QStringLiteral("insert into formulas (codigo, nome, tipoRetorno, formula, finalidade) values "
                       "('0001', 'seis', 'V', 'resultado := 2 * 3', 'UG')"));
    interacao.resposta = core::TResposta::Sim;
    core::contextoAtual().interacao = &interacao;
    formulas.SetConnection(banco.c());
    formulas.SetSQL(QStringLiteral("select * from formulas order by codigo"));
    formulas.SetUpdateTable(QStringLiteral("formulas"));
    formulas.SetKeyFields(QStringLiteral("codigo"));
    formulas.Open();
  }
  template <class T = TFormFormula>
  std::unique_ptr<T> abrir() {
    auto f = widgets::Form::create<T>();
    f->DataSource1->SetDataSet(&formulas);
    return f;
  }
  // The text checked by the button, with the messages it showed.
  template <class T = TFormFormula>
  QStringList validar(const QString& texto, QRadioButton* (*tipo)(T&), const QString& finalidade = {},
                      int* cursor = nullptr) {
    auto f = abrir<T>();
    if (tipo) tipo(*f)->setChecked(true);
    f->cmbFinalidade->setCurrentIndex(f->cmbFinalidade->findData(finalidade));
    f->memoFormula->setText(texto);
    Respostas r{widgets::mrOk, widgets::mrOk};
    f->btnValidarClick();
    if (cursor) *cursor = f->memoFormula->textCursor().position();
    return r.textos();
  }

  kelpo::test::PessoasFolhaTeste banco;
  kelpo::test::InteracaoTeste interacao;
  db::Query formulas;
};

QRadioButton* valor(TFormFormula& f) {
  return f.rbValor;
}

TEST_F(FormFormula, ValidationReportsErrorsWithTheCaretAtThem) {
  struct Caso {
    const char* texto;
    const char* mensagem;
    int cursor;  // -1: not checked
  };
  const Caso casos[] = {
      {"resultado := 2", "A fórmula está correta", -1},
      {"x := 1\nresultado := (", "A fórmula está incorreta", 21},
      {"resultado := 1\nresultado := x", "A fórmula está incorreta\rVariável \"x\" não declarada.", 28},
      // Both branches are checked, the one that would not run too.
      {"SE 1 = 2\n  resultado := tamanho(1)\nFIMSE",
       "A fórmula está incorreta\r"
       "Tipo incorreto de parâmetros para a função \"tamanho\"",
       -1},
      {"", "A fórmula está incorreta", -1},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.texto);
    int cursor = -1;
    EXPECT_EQ(validar<TFormFormula>(QString::fromUtf8(caso.texto), valor, {}, &cursor),
              QStringList{QString::fromUtf8(caso.mensagem)});
    if (caso.cursor >= 0) EXPECT_EQ(cursor, caso.cursor);
  }
  EXPECT_EQ(validar<TFormFormula>(QStringLiteral("resultado := 1"), nullptr),
            (QStringList{"Tipo de retorno indefinido", "A fórmula está incorreta"}));
}

TEST_F(FormFormula, PayrollFunctionsValidateOnlyForEventCalculation) {
  const QString texto = QStringLiteral("resultado := calcularevento(\"0150\", 10)");
  auto v = [](TFormFormulaFolha& f) { return f.rbValor; };
  EXPECT_EQ(validar<TFormFormulaFolha>(texto, v, QStringLiteral("CF")),
            QStringList{QStringLiteral("A fórmula está correta")});
  for (const char* outra : {"UG", "CC", "IN", ""}) {
    SCOPED_TRACE(outra);
    EXPECT_EQ(
        validar<TFormFormulaFolha>(texto, v, QString::fromLatin1(outra)),
        QStringList{QStringLiteral("A fórmula está incorreta\rFunção \"calcularevento\" desconhecida.")});
  }
  auto geral = abrir<TFormFormula>();
  QStringList codigos;
  for (int i = 0; i < geral->cmbFinalidade->count(); ++i)
    codigos << geral->cmbFinalidade->itemData(i).toString();
  EXPECT_EQ(codigos, (QStringList{"UG", "IN", "PT"}));
}

TEST_F(FormFormula, ANewFormulaIsCheckedPaddedAndSavedForGeneralUse) {
  auto f = abrir();
  formulas.Append();
  f->setEstado(ui::ecInclusao);
  f->edtCodigo->setText(QStringLiteral("1"));
  f->edtNome->setText(QStringLiteral("repetida"));
  f->rbTexto->setChecked(true);
  f->memoFormula->setText(QStringLiteral("resultado := \"a\"   \n"));
  f->btnSalvar->click();
  EXPECT_EQ(f->ultimasOcorrencias(), QStringList{QStringLiteral("Já existe uma fórmula com este código")});
  EXPECT_EQ(kelpo::test::queryText(banco.c(), QStringLiteral("select count(*) from formulas")), "1");

  f->edtCodigo->setText(QStringLiteral("12"));
  emit f->edtCodigo->editingFinished();
  EXPECT_EQ(f->edtCodigo->text(), "0012");
  f->btnSalvar->click();
  EXPECT_TRUE(f->ultimasOcorrencias().isEmpty());
  EXPECT_EQ(kelpo::test::queryText(
                banco.c(),
                QStringLiteral("select codigo, tipoRetorno, formula, finalidade, dataCadastro is not null "
                               "from formulas where codigo = '0012'")),
            "0012,T,resultado := \"a\"\r\n,UG,True");

  // Changing keeps the code and the return type, and does not look for the code.
  ASSERT_TRUE(formulas.Locate(QStringLiteral("codigo"), rtl::Variant(QStringLiteral("0001"))));
  f->setup();
  f->btnAlterarClick();
  EXPECT_FALSE(f->edtCodigo->isEnabled());
  EXPECT_FALSE(f->rgTipoRetorno->isEnabled());
  EXPECT_TRUE(f->cmbFinalidade->isEnabled());
  f->edtNome->setText(QStringLiteral("seis e meio"));
  f->btnSalvar->click();
  EXPECT_TRUE(f->ultimasOcorrencias().isEmpty());
  EXPECT_EQ(
      kelpo::test::queryText(banco.c(), QStringLiteral("select nome from formulas where codigo = '0001'")),
      "seis e meio");
}

TEST_F(FormFormula, MissingFieldsAreCollectedTogether) {
  auto f = abrir<TFormFormulaFolha>();
  formulas.Append();
  f->setEstado(ui::ecInclusao);
  Respostas r{widgets::mrOk};
  f->btnSalvar->click();
  EXPECT_EQ(f->ultimasOcorrencias(),
            (QStringList{"Código da fórmula não informado", "Descrição da fórmula não informada",
                         "Tipo de retorno da fórmula não informada", "Sintaxe da fórmula não informada",
                         "A fórmula está incorreta", "Finalidade da fórmula não especificada"}));
  EXPECT_EQ(r.textos(), QStringList{QStringLiteral("Tipo de retorno indefinido")});
}

TEST(MacroMemo, TrimsTrailingBlanksAndCompletesTheTableFunctions) {
  TMacroMemo memo;
  memo.setText(QStringLiteral("a := 1  \r\nb := 2\t"));
  EXPECT_EQ(memo.Text(), "a := 1\r\nb := 2");
  EXPECT_EQ(memo.toPlainText(), "a := 1\nb := 2");
  EXPECT_EQ(TMacroMemo::palavrasCompletadas(), (QStringList{"dadoTabela", "dadoConsulta"}));
  memo.setPlainText(QStringLiteral("x := dadoTabela("));
  memo.moveCursor(QTextCursor::End);
  EXPECT_EQ(
      memo.dicaParametros(),
      "dadoTabela( tabela: string, campoChave: string, campoRetorno: string, valorChave: string ): string;");
}

}  // namespace
}  // namespace kelpo::formula
