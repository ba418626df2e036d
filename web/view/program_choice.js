// The program a room's device is described in, chosen from the suite's
// programs by their names; or, where the person has described a device
// already and closed its window, that window again as it was left.
export class ProgramChoice {
  // programs: [{ name, caption }] from the module.
  constructor(programs) {
    this.programs = programs;
    this.dialog = document.createElement('dialog');
    this.dialog.className = 'message program-choice';
    this.dialog.setAttribute('aria-labelledby', 'choice-title');
    this.dialog.innerHTML = `
      <div class="message-title" id="choice-title"></div>
      <div class="choice-body">
        <button type="button" class="choice-resume" data-resume></button>
        <p id="choice-label">Программа расчёта прибора:</p>
        <ul class="choice-programs" aria-labelledby="choice-label"></ul>
      </div>
      <div class="message-buttons"><button type="button" data-cancel>Отмена</button></div>`;
    this.dialog.querySelector('.choice-programs').replaceChildren(
      ...programs.map(({ name, caption }) => {
        const li = document.createElement('li');
        const button = document.createElement('button');
        button.type = 'button';
        button.dataset.program = name;
        button.textContent = caption;
        li.append(button);
        return li;
      }),
    );
    document.body.append(this.dialog);
  }

  caption(program) {
    return this.programs.find((p) => p.name === program)?.caption ?? program;
  }

  // { program } for a new window, { resume: true } for the window last
  // left (draft: its program, or null), null when the person cancels.
  choose(title, draft) {
    this.dialog.querySelector('.message-title').textContent = title;
    const resume = this.dialog.querySelector('[data-resume]');
    resume.hidden = !draft;
    resume.textContent = draft ? `Продолжить с последним прибором — ${this.caption(draft)}` : '';
    return new Promise((resolve) => {
      const done = (choice) => {
        this.dialog.removeEventListener('click', clicked);
        this.dialog.removeEventListener('cancel', cancelled);
        this.dialog.close();
        resolve(choice);
      };
      const clicked = (event) => {
        const button = event.target.closest('button');
        if (!button) return;
        if (button.dataset.program) done({ program: button.dataset.program });
        else if (button.hasAttribute('data-resume')) done({ resume: true });
        else if (button.hasAttribute('data-cancel')) done(null);
      };
      const cancelled = (event) => {
        event.preventDefault();
        done(null);
      };
      this.dialog.addEventListener('click', clicked);
      this.dialog.addEventListener('cancel', cancelled);
      this.dialog.showModal();
      (draft ? resume : this.dialog.querySelector('[data-program]')).focus();
    });
  }
}
